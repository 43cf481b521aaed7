/*
 * Lowers the camera rig with the ball without ever raising it, shakes the camera inside the rig on
 * request, and moves the scenery. The follow writes the rig's own position in the physics step,
 * while the shake writes the camera's local position, so the two do not overwrite each other.
 * Layers are placed from start positions taken once at creation, and the clouds drift on their
 * own.
 */
#include "minigames/drop_down/DropDownCameraController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/time/Time.h"

namespace DropDown {

void DropDownCameraController::OnPhysicsStep() {
    if (!m_playerObject) return;
    const float lowest = m_playerObject->Position().y + m_camOffset.y;
    const Vec3 at = Object().Position();
    if (at.y > lowest) Object().SetPosition({at.x, lowest, at.z});
}

void DropDownCameraController::CamShake() {
    if (!m_camObjectMain) {
        Log::Debug("{}DropDownCameraController: m_camObject is null!", Object().Name());
        return;
    }
    if (m_isShaking) return;
    m_isShaking = true;
    _shakeCorr.Dispose();
    _shakeCorr = RunRoutine(Shake(m_camShakeDuration));
}

Routine DropDownCameraController::Shake(float shakeTime) {
    if (!m_camObjectMain) co_return;
    const Ref<SceneObject> shaken = m_camObjectMain;
    const Vec3 start = shaken->LocalPosition();
    // Real time keeps the shake's length the same even when the game's time scale is 0.
    const double begin = Time::RealNow(), end = begin + shakeTime;
    while (Time::RealNow() < end) {
        const float p = static_cast<float>((Time::RealNow() - begin) / shakeTime);
        // Full strength for the first three quarters, then a straight fall to nothing: p = 0.5
        // gives 1, p = 0.9 gives 0.4.
        const float damper = 1 - std::clamp(4 * p - 3, 0.f, 1.f);
        if (shaken) {
            shaken->SetLocalPosition({(2 * Random::Value() - 1) * damper * m_camShakePower,
                                      (2 * Random::Value() - 1) * damper * m_camShakePower, start.z});
        }
        co_await RealSeconds(0);
    }
    if (shaken) shaken->SetLocalPosition(start);
    m_isShaking = false;
}

void DropDownCameraFollowDamp::OnCreate() {
    InitCamera();
    InitFollowDampItems();
    _isInitComplete = true;
}

void DropDownCameraFollowDamp::InitCamera() {
    if (!mainCamTransform) {
        if (const Ref<Camera> camera = Camera::Main()) mainCamTransform = camera->Object();
    }
    if (mainCamTransform) cameraInitialY = mainCamTransform->Position().y;
}

void DropDownCameraFollowDamp::InitFollowDampItems() {
    for (FollowDampData& item : _dampFollowData) item.SetPositionOffsets();
}

void DropDownCameraFollowDamp::FollowCamera() {
    if (!mainCamTransform || !_isInitComplete) return;
    // Measured from the start each frame, so no error builds up: a camera 6 units lower and a
    // DampAmount of 0.5 put the item 3 units below its InitialPos.
    const float travel = mainCamTransform->Position().y - cameraInitialY;
    for (const FollowDampData& item : _dampFollowData) {
        if (item.FollowTransform)
            item.FollowTransform->SetPosition(item.InitialPos + Vec3(0, item.DampAmount * travel, 0));
    }
}

void CloudMovement::OnCreate() { _speed = Random::Range(_minSpeed, _maxSpeed); }

void CloudMovement::OnFrame() {
    Vec3 at = Object().LocalPosition() + Vec3(_speed * Time::Delta(), 0, 0);
    // Only the right edge wraps, which suits speeds above zero: past 4.5 a cloud reappears at
    // -4.5.
    if (at.x > repositionXAt) at.x = -repositionXAt;
    Object().SetLocalPosition(at);
}

}  // namespace DropDown
