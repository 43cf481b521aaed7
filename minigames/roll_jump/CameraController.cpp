/*
 * Moves `followRoot` in two ways: OnLateFrame trails the ball while it is alive, and the Move
 * routine glides to a given place and then calls back. Both write `curPos`, `distance` and
 * `startY`, so that following can go on from where a move ended. Following waits until Initialise
 * has measured the offset to the ball. Shakes work on `zoomRoot` and don't touch the follow
 * position.
 */
#include "minigames/roll_jump/CameraController.h"

#include "engine/animation/SmoothDamp.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"
#include "minigames/roll_jump/SnakeMovement.h"

namespace RollJumpGame {
namespace {
constexpr float MoveDamping = 0.25f;
constexpr float MoveDampSeconds = 1;
constexpr float BlendRate = 4;  // Share of the way a second, growing.
}  // namespace

void CameraController::DependencyInitialize(IDependencyContainer& container, const Lifetime& /*lifetime*/) {
    _game = container.GetService<RollJumpMinigameInstance>();
    _ball = container.GetService<SnakeMovement>();
}

void CameraController::OnStart() {
    instance = this;
    if (!followRoot) followRoot = Object();
    distance = 0;
    startY = followRoot->Position().y;
    StartRoutine(Initialise());
}

Routine CameraController::Initialise() {
    // The offset is taken at the end of the frame, so positions that other components set during
    // that frame still count.
    co_await EndOfFrame();
    curPos = targetPos = followRoot->Position();
    if (_ball) startOffset = curPos - _ball->Object().Position();
    isInitialized = true;
}

void CameraController::OnLateFrame() {
    if (!isInitialized || !_ball || _ball->State() != BallStates::Alive || !followRoot) return;
    const Vec3 target = _ball->Object().Position() + startOffset + followOffset;
    const bool climbing = _game && _game->curScore > scoreThreshold;
    // Up to the score threshold the starting damping applies, even in a long jump; above it, long
    // jumps have a damping of their own.
    const float smoothing =
        !climbing ? startFollowDamping : (_ball->IsInLongJump() ? longJumpFollowDamping : followDamping);
    const float previousHeight = curPos.y;
    curPos = SmoothDamp(curPos, target, _velocity, smoothing, Time::Delta());
    // Once climbing, the camera never sinks: from a height of 12, a smoothed 11.8 stays 12. Below
    // the threshold it may follow the ball down.
    if (climbing) curPos.y = std::max(curPos.y, previousHeight);
    // The camera stays centred at x 0, although `curPos` follows the ball sideways.
    followRoot->SetPosition({0, curPos.y, curPos.z});
    // The greatest height gained since the start or the last move; it doesn't shrink when the
    // camera goes down.
    distance = std::max(distance, followRoot->Position().y - startY);
}

// Shakes.

void CameraController::Shake(float seconds, Vec3 strength, float delay) {
    if (!zoomRoot) return;
    Tweens::ShakePosition(*zoomRoot, seconds, strength, 10, 90, true).SetDelay(delay);
}

void CameraController::ApplyShake(bool isLong) {
    if (zoomRoot) {
        // A killed shake leaves the root wherever it was, so the position is reset too. Otherwise
        // the offsets would add up from shake to shake.
        Tweens::Kill(*zoomRoot);
        zoomRoot->SetLocalPosition(Vec3(0));
    }
    if (isLong) {
        Shake(longShakeTime, longShakeForce);
        Shake(longShakeEndingTime, longShakeEndingForce, longShakeEndingStartDelay);
        // The text needs two long shakes in a row: the first only sets `isPrevLong`, the second
        // shows the text, and a short one in between starts the count again. The flag must
        // therefore be written after this test.
        if (isPrevLong && !textVFXs.empty() && textVFXOrigin && followRoot) {
            const Ref<SceneObject> text = Random::Pick(textVFXs);
            if (text) Instantiate(*text, textVFXOrigin->Position(), NoRotation, followRoot);
        }
    } else {
        Shake(shakeTime, shakeForce);
    }
    isPrevLong = isLong;
}

void CameraController::ApplyGameoverShake() {
    // Running shakes are not killed here, unlike in ApplyShake.
    Shake(gameoverShakeTime, gameoverShakeForce);
    if (fallVFX) fallVFX->Play();
}

// Moves.

void CameraController::GoBackToOrigin(std::function<void()> onComplete) {
    _moveCo->Stop();
    targetPos = curPos = {0, 0, targetPos.z};
    StartMove(Vec3(0), std::move(onComplete));
}

void CameraController::OffsetPosition(Vec3 deltaPosition, std::function<void()> onComplete) {
    _moveCo->Stop();
    // Drops the speed left over from following the ball, which would otherwise carry into the next
    // follow. Move keeps a velocity of its own.
    _velocity = Vec3(0);
    StartMove(followRoot->Position() + deltaPosition, std::move(onComplete));
}

void CameraController::GoToPosition(Vec3 targetPosition, std::function<void()> onComplete) {
    _moveCo->Stop();
    StartMove(targetPosition, std::move(onComplete));
}

void CameraController::StartMove(Vec3 target, std::function<void()> onComplete) {
    // Without a root there is no move, and `onComplete` is never called.
    if (!followRoot) return;
    *_moveCo = StartRoutine(Move(target, std::move(onComplete)));
}

Routine CameraController::Move(Vec3 target, std::function<void()> onComplete) {
    SceneObject& root = *followRoot;
    // The target's depth is ignored: {0, 30, 5} with the root at z -10 leads to {0, 30, -10}.
    targetPos = {target.x, target.y, root.Position().z};
    Vec3 position{0, root.Position().y, root.Position().z};
    Vec3 velocity{0};
    for (float elapsed = 0; elapsed < MoveDampSeconds; elapsed += Time::Delta()) {
        co_await NextFrame();
        position = SmoothDamp(position, targetPos, velocity, MoveDamping, Time::Delta());
        root.SetPosition(position);
    }
    // The smoothing never quite arrives, so the last stretch is a blend that does.
    const Vec3 from = position;
    // At a rate of 4 the share reaches 1 after 0.25 seconds. The root is then set to `targetPos`
    // itself and not to a blend, so the exact comparison of heights is sure to end the loop.
    for (float elapsed = 0; root.Position().y != targetPos.y;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float share = BlendRate * elapsed;
        root.SetPosition(share >= 1 ? targetPos : Lerp(from, targetPos, share));
    }
    // Heights are measured afresh from here. This is done before the callback, so that it already
    // sees the new values.
    distance = 0;
    curPos = root.Position();
    startY = curPos.y;
    if (onComplete) onComplete();
}

}  // namespace RollJumpGame
