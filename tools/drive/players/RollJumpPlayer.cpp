#include "tools/drive/players/RollJumpPlayer.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "minigames/roll_jump/PlatformController.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"
#include "minigames/roll_jump/SnakeMovement.h"
#include "tools/drive/Finger.h"

namespace RollJumpGame {
namespace {
/// A balloon is worth aiming at when the ball's lowest point will rise this far above the top of its trigger.
constexpr float ClearanceNeeded = 1.5f;
/// How the ball's drag answers the finger.
constexpr float DragGain = 1.2f;
constexpr float Edge = 0.03f;

bool IsSolid(const PlatformController& balloon) { return balloon._collider && balloon._collider->Enabled(); }
}  // namespace

std::optional<float> RollJumpPlayer::Aim(const SnakeMovement& ball, float apex) {
    const Vec3 at = ball.Object().Position();

    Ref<PlatformController> best;
    for (const Ref<PlatformController>& balloon : FindComponents<PlatformController>()) {
        if (!IsSolid(*balloon)) continue;
        const float y = balloon->Object().Position().y;
        // In the rocket, the column above is what matters; otherwise the highest balloon that the bounce clears.
        const bool wanted = ball.IsInLongJump() ? y > at.y : y < apex - ClearanceNeeded;
        if (!wanted) continue;
        const bool better =
            !best || (ball.IsInLongJump() ? y < best->Object().Position().y : y > best->Object().Position().y);
        if (better) best = balloon;
    }
    if (!best) return std::nullopt;
    return best->Object().Position().x;
}

void RollJumpPlayer::SteerTo(Finger& finger, const SnakeMovement& ball, float x) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (!finger.IsDown()) return finger.Press({0.5f, 0.3f});
    const float y = ball.Object().Position().y;
    const float wanted = camera->WorldToViewportPoint({x, y, 0}).x;
    const float now = camera->WorldToViewportPoint({ball.TargetPosition().x, y, 0}).x;
    const float next = finger.Position().x + (wanted - now) / DragGain;
    // A finger that has reached the edge of the screen takes hold again on the other side, as a thumb would.
    const float reach = Clamp(next, Edge, 1 - Edge);
    if (reach != next && std::abs(finger.Position().x - reach) < 0.001f) return finger.Press({1 - reach, 0.3f});
    finger.Move({reach, finger.Position().y});
}

void RollJumpPlayer::Play(Finger& finger) {
    const Ref<RollJumpMinigameInstance> game = *RollJumpMinigameInstance::instance;
    const bool active = game && game->MinigameState().Value() == MinigameCommons::MinigameStates::Active;
    if (!active || !game->Ball()) return finger.Hold(false);
    const SnakeMovement& ball = *game->Ball();
    const float rise = ball.Velocity().y;
    if (rise > 0) _apex = ball.Object().Position().y + rise * rise / (2 * std::abs(ball.gravity.y));
    _aim = Aim(ball, _apex).value_or(_aim);
    SteerTo(finger, ball, _aim);
}

}  // namespace RollJumpGame
