/*
 * Moves the rig after its target and blends the camera's pose inside it. OnLateFrame first
 * advances any swing that CamTransition began, driven by how far the goose has come and not by
 * time, and then runs one of two follow modes. FollowPlayerClosely switches to the bounded chase
 * and ResetCam switches back.
 */
#include "minigames/runner/CameraController.h"

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "minigames/runner/PlayerController.h"

namespace Zavrik {
namespace {

/// Where the two limits cross, the upper one wins.
float Limit(float value, float min, float max) { return value > max ? max : std::max(value, min); }

}  // namespace

void CameraController::OnStart() {
    _cameraObjectTransform = Object();
    _playerTrasform = _targetTransform;
    // The bounds are set as offsets from the rig's starting place; from here on they are world
    // positions.
    _minCameraBounds += Object().Position();
    _maxCameraBounds += Object().Position();
}

void CameraController::OnLateFrame() {
    if (_camera && _playerController) {
        if (_transitionCamIn) _transitionCamIn = Swing(_transitionInCurve, _camTransPos, _camTransRot);
        // Runs second, so if both swings are active this one decides the pose.
        if (_transitionCamOut) _transitionCamOut = Swing(_transitionOutCurve, _camFollowPos, _camFollowRot);
    }
    if (!_cameraObjectTransform || !_targetTransform) {
        return Log::Error("ERROR: {} is missing a reference to _cameraTransform or _playerTransform!", Object().Name());
    }
    _followClose ? FollowClosely() : Follow();
}

bool CameraController::Swing(const Curve& curve, Vec3 endPosition, Vec3 endRotation) {
    SceneObject& camera = _camera->Object();
    const float covered = _playerController->Object().Position().z - _triggerStartPosZ;
    if (covered >= _triggerLength) {
        camera.SetLocalPosition(endPosition).SetEulerAngles(endRotation);
        return false;
    }

    // In a zone of length 10 that starts at z = 40, a goose at 45 reads the curve at 0.5. Both
    // swings blend from follow to transition pose, so the curve alone sets the direction, and it
    // may overshoot.
    const float blend = curve.Evaluate(_triggerLength > 0 ? covered / _triggerLength : 0);
    const Vec3 position = LerpUnclamped(_camFollowPos, _camTransPos, blend);
    const Vec3 angles = camera.EulerAngles();
    camera.SetLocalPosition({position.x, camera.LocalPosition().y, position.z});
    // Yaw is blended as a plain number, not the short way round: 350 to 10 would turn back through
    // 180.
    camera.SetEulerAngles({angles.x, LerpUnclamped(_camFollowRot.y, _camTransRot.y, blend), angles.z});
    return true;
}

// Never backwards, or a belt that runs against the goose would rock the view.
void CameraController::Follow() {
    const float z = Object().Position().z;
    const float targetZ = _targetTransform->Position().z;
    // At speed 6 and 1/60 s, a tenth of the gap closes in a frame.
    if (z < targetZ) Object().SetPosition({0, 0, Lerp(z, targetZ, Time::Delta() * _camLerpSpeed)});
}

void CameraController::FollowClosely() {
    const Vec3 wanted = Lerp(Object().Position(), _targetTransform->Position(), Time::Delta() * _camLerpSpeed);
    // With the rig starting at z = 0, a minimum of -2 and a hit at z = 50, the chase stops at 48.
    const Vec3 min = _minCameraBounds + Vec3(0, 0, _followCloseStartPosZ);
    const Vec3 max = _maxCameraBounds + Vec3(0, 0, _followCloseStartPosZ);
    Object().SetPosition({Limit(wanted.x, min.x, max.x), Limit(wanted.y, min.y, max.y), Limit(wanted.z, min.z, max.z)});
}

void CameraController::FollowPlayerClosely(SceneObject& newTarget) {
    if (!newTarget.ActiveInHierarchy()) return;
    _followCloseStartPosZ = newTarget.Position().z;
    _targetTransform = newTarget;
    _followClose = true;
}

// The stored normal target is needed because the chase overwrote _targetTransform. The jump in z
// avoids a slow glide back.
void CameraController::ResetCam() {
    if (!_cameraObjectTransform || !_playerTrasform) return;
    _targetTransform = _playerTrasform;
    _followClose = false;
    Object().SetPosition({0, 0, _playerTrasform->Position().z});
}

// Both directions share one length and start, so a new call also re-bases a swing that is still
// running.
void CameraController::CamTransition(float triggerLength, float triggerStartPosZ, bool transitionCamIn) {
    _triggerLength = triggerLength;
    _triggerStartPosZ = triggerStartPosZ;
    (transitionCamIn ? _transitionCamIn : _transitionCamOut) = true;
}

void CameraController::MoveTo(float posZ) {
    const Vec3 position = Object().Position();
    Object().SetPosition({position.x, position.y, posZ});
}

}  // namespace Zavrik
