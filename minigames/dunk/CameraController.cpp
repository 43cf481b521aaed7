/*
 * Runs three separate eases after the frame's movement: the rig trails the target over the ground,
 * one child shifts with the steering, and another sits back by the zoom. OnStart records the
 * offset from the target that the rig then keeps. Each ease stores its velocity in a field,
 * because the damping has to carry on from the previous frame.
 */
#include "minigames/dunk/CameraController.h"

#include "engine/animation/SmoothDamp.h"
#include "engine/time/Time.h"
#include "minigames/dunk/PlayerController.h"

namespace Dunk {

namespace {
float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
}  // namespace

void CameraController::OnStart() {
    if (followTarget) startOffset = Object().Position() - followTarget->Position();
    curFollow = Object().Position();
}

void CameraController::OnLateFrame() {
    if (!followTarget) return;
    const float seconds = Time::Delta();

    // The rig keeps its height: it does not rise with a jump.
    const Vec3 target = followTarget->Position() + startOffset;
    // SmoothDamp updates the velocity it is given, so x and z are packed for the call and unpacked
    // again afterwards.
    Vec2 followVelocity(followDampingVel.x, followDampingVel.z);
    const Vec2 follow =
        SmoothDamp(Vec2(curFollow.x, curFollow.z), Vec2(target.x, target.z), followVelocity, followDamping, seconds);
    followDampingVel = {followVelocity.x, 0, followVelocity.y};
    curFollow = {follow.x, startOffset.y, follow.y};
    Object().SetPosition(curFollow);

    if (offsetRoot) {
        const Ref<PlayerController> player = *PlayerController::instance;
        // Without a player the steering is zero, and the lean eases to what the curves give at 0.
        const Vec3 steering = player ? player->moveDirection : Vec3(0);
        const float heading = player ? player->DirectionAngle() : 0;
        const float h = glm::dot(steering, AngleAxis(heading, Axis::Up) * Axis::Right);
        const float v = glm::dot(steering, Axis::Forward);
        const Vec3 lean(Sign(h) * horOffsetCurve.Evaluate(std::abs(h)) * horizontalOffset,
                        Sign(v) * vertOffsetCurve.Evaluate(std::abs(v)) * verticalOffset, 0);
        offsetRoot->SetLocalPosition(
            SmoothDamp(offsetRoot->LocalPosition(), lean, offsetDampingVel, offsetDamping, seconds));
    }

    // With the default ranges, (0 - 5) / (20 - 5) clamps to 0, so the zoom eases to zoomRange.x.
    const float t = Clamp01((0 - zoomThresholdRange.x) / (zoomThresholdRange.y - zoomThresholdRange.x));
    const float zoom = zoomRange.x + (zoomRange.y - zoomRange.x) * t;
    curZoom = SmoothDamp(curZoom, zoom, zoomDampingVel, zoomDamping, seconds);
    if (zoomRoot) {
        Vec3 local = zoomRoot->LocalPosition();
        local.z = -curZoom;
        zoomRoot->SetLocalPosition(local);
    }
}

}  // namespace Dunk
