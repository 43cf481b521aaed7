/*
 * Scenery is driven here frame by frame, by the camera rig, a camera, the ball's distance or the
 * clock. The damped follower and the bobber add an offset to the place noted in OnStart, so
 * nothing builds up from frame to frame. The drifter steps on from wherever it stands and draws a
 * new leg when its timer runs out.
 */
#include "minigames/roll_jump/Scenery.h"

#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "minigames/roll_jump/CameraController.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"
#include "minigames/roll_jump/SnakeMovement.h"

namespace RollJumpGame {

void CameraDestroyer::OnFrame() {
    const Ref<CameraController> rig = *CameraController::instance;
    if (rig && rig->followRoot && rig->followRoot->Position().y - Object().Position().y > destroyDistance)
        Destroy(Ref(Object()));
}

void RollJumpBGColorOverHeight::OnFrame() {
    const Ref<Camera> camera = GetComponent<Camera>();
    // Equal heights would divide by zero below. A final height under the start works too: from 10
    // down to 0, a camera at 4 gives -6 / -10, a share of 0.6.
    if (!camera || finalHeight == startHeight) return;
    const float share = Clamp01((Object().Position().y - startHeight) / (finalHeight - startHeight));
    camera->backgroundColor = Lerp(startColor, finalColor, share);
}

void GradientBackgroundController::OnFrame() {
    const Ref<CameraController> rig = *CameraController::instance;
    const float range = heightLimits.y - heightLimits.x;
    if (!rig || !spriteRenderer || range <= 0) return;
    const float climbed = rig->distance;
    // Near the top the window stops moving, so the upper colour never reads past the limit. With
    // limits 0 to 500 and a view of 5, a climb of 100 reads the gradient at 0.2 and 0.21, and a
    // climb beyond 495 stays at 0.99 and 1.
    const bool atTheTop = climbed + gradientViewHeight > heightLimits.y;
    const float top = atTheTop ? heightLimits.y : climbed + gradientViewHeight;
    const float bottom = atTheTop ? heightLimits.y - gradientViewHeight : climbed;
    spriteRenderer->values.SetColor(ShaderValues::MainColor, colorGradient.Evaluate(bottom / range));
    spriteRenderer->values.SetColor(ShaderValues::SecondColor, colorGradient.Evaluate(top / range));
}

void VerticalParallaxController::DependencyInitialize(IDependencyContainer& container, const Lifetime& /*lifetime*/) {
    _game = container.GetService<RollJumpMinigameInstance>();
    _ball = container.GetService<SnakeMovement>();
}

void VerticalParallaxController::OnFrame() {
    if (!_ball || !_game || !_game->gameHUD || !_game->gameHUD->ActiveSelf()) return;
    // With the default ranges a ball at 2.5 gives a share of 0.5 and a height of 1; past 5 the
    // height stays at 2.
    const float share = Clamp01(InverseLerp(distancesRange.x, distancesRange.y, _ball->distance));
    Vec3 position = Object().Position();
    position.y = Lerp(parallaxBounds.x, parallaxBounds.y, share);
    Object().SetPosition(position);
}

void RollJumpFollowCameraDamp::OnStart() {
    if (const Ref<Camera> camera = Camera::Main()) _cameraStart = camera->Object().Position().y;
    _start = Object().Position();
}

void RollJumpFollowCameraDamp::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Object().SetPosition(_start + Axis::Up * damp * (camera->Object().Position().y - _cameraStart));
}

void RollJumpBobUpDown::OnStart() {
    _start = Object().LocalPosition();
    _delay = addRandomDelay && frequency > 0 ? Random::Range(0.0f, 1 / frequency) : 0;
}

void RollJumpBobUpDown::OnFrame() {
    // The sine turns by Pi for each 1 / frequency seconds, so a whole bob takes 2 / frequency, and
    // the random delay shifts it by up to half a bob.
    const auto phase = static_cast<float>(Time::Now() - _delay) * frequency * Pi;
    Object().SetLocalPosition(_start + Axis::Up * range * std::sin(phase));
}

void LoopRandomHorizontalMovement::OnStart() {
    _centre = Object().LocalPosition();
    StartLeg();
}

void LoopRandomHorizontalMovement::StartLeg() {
    const float direction = !bothDirections || Random::Chance(0.5f) ? 1.0f : -1.0f;
    _speed = direction * Random::Range(speedRange.x, speedRange.y);
    const Vec3 start = _centre + Vec3(0, Random::Range(-startPositionRange.y, startPositionRange.y),
                                      Random::Range(-startPositionRange.z, startPositionRange.z));
    // A leftward leg starts at the right end. Its goal below lies a further travelDistance to the
    // right, and the negative speed carries it away from that goal, back to the start.
    const Vec3 put = direction > 0 ? start : start + Axis::Right * travelDistance;
    Object().SetLocalPosition(put);
    Object().SetLocalEulerAngles({0, -90 * direction, 0});
    _goal = put + Axis::Right * travelDistance;
    // The leg ends by time, since a leftward one never reaches its goal: a distance of 1 at speed
    // 0.1 lasts 10 seconds. Zero speed gives no time, so the next frame draws a new leg.
    _legLeft = _speed != 0 ? travelDistance / std::abs(_speed) : 0;
}

void LoopRandomHorizontalMovement::OnFrame() {
    const Vec3 position = Object().LocalPosition();
    const Vec3 gap = _goal - position;
    const float length = glm::length(gap);
    // A negative speed backs away from the goal, which is leftward.
    const Vec3 step = length > 0 ? gap / length * (_speed * Time::Delta()) : Axis::Right * (_speed * Time::Delta());
    Object().SetLocalPosition(position + step);
    _legLeft -= Time::Delta();
    if (_legLeft <= 0) StartLeg();
}

}  // namespace RollJumpGame
