/*
 * Holds the finger down to make the goose run and lifts it to make it stand. Every call first
 * turns the visible pieces into stretches of lane where it must not stop, and notes in a table,
 * kept by hazard tag, whether a moving hazard blocks the lane at this moment of its clip. The
 * goose then runs freely while it could still stop; otherwise it needs a simulated run that
 * reaches the next stopping place unharmed. A dash once begun is kept to its end without planning
 * again.
 */
#include "tools/drive/players/RunnerPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "minigames/runner/FloorConveyor.h"
#include "minigames/runner/ObstacleAnimationModifier.h"
#include "minigames/runner/PathCreator.h"
#include "minigames/runner/PlayerController.h"
#include "minigames/runner/ZavrikMinigameInstance.h"
#include "tools/drive/Finger.h"

namespace Zavrik {
namespace {
/// The goose's reach from its middle, and its height, with a little to spare.
constexpr float GooseRadius = 0.5f, GooseHeight = 1.9f;
/// It stands only where there is this much room, as a person needs.
constexpr float StoppingDistance = 1.3f;
/// A dash must also succeed when begun this much sooner or later, so that what this player passes a person can.
constexpr float SpareSeconds = 0.22f;
constexpr float PlanStep = 1.0f / 60;

// Depth along z is not tested, since the stretches cover it. An inactive object leaves the lane
// free.
bool IsInTheLane(const Collider& solid) {
    const Bounds box = solid.WorldBounds();
    return solid.Object().ActiveInHierarchy() && box.min.x < GooseRadius && box.max.x > -GooseRadius &&
           box.min.y < GooseHeight && box.max.y > 0;
}

/// Which of `count` moments of its clip the hazard will be at.
std::size_t MomentIn(const ObstacleBase& hazard, float seconds, std::size_t count) {
    const AnimatorStateInfo state = hazard.animator->CurrentState();
    // At 0.5 of a 2 second clip played at speed 1, 0.22 seconds ahead gives 0.61, which is moment
    // 29 of 48. Times before the start count as 0, as the cast below needs.
    const float time = std::max(0.0f, state.normalizedTime + seconds * hazard.animator->speed / state.length);
    const auto moment = static_cast<std::size_t>(time * static_cast<float>(count));
    const bool playsOnce = dynamic_cast<const Obstacle_Faller*>(&hazard) != nullptr;
    return playsOnce ? std::min(moment, count - 1) : moment % count;
}
}  // namespace

bool RunnerPlayer::Stretch::IsClearIn(float seconds) const {
    if (!hazard) return true;
    // A moment not yet seen counts as blocked, so the goose waits until it has watched enough of
    // the clip.
    return hazard->animator->speed > 0 && (*rhythm)[MomentIn(*hazard, seconds, rhythm->size())] == Sight::Clear;
}

void RunnerPlayer::Play(Finger& finger) {
    const Ref<ZavrikMinigameInstance> game = *ZavrikMinigameInstance::instance;
    if (!game) return finger.Hold(false);
    const PlayerController& goose = *game->playerController;
    // Comes before the test for control, so that hazards are learnt even while the goose cannot be
    // steered.
    Watch(*game->pathCreator, goose);

    const bool isInControl = game->MinigameState().Value() == MinigameCommons::MinigameStates::Active &&
                             !goose.IsAutoPilot() && !goose.IsHit() && !goose.IsJumping();
    if (!isInControl) _dashEnd = 0;
    // A press that the goose did not take has to be made again.
    const bool wasIgnored = finger.IsDown() && !goose.IsRunning();
    finger.Hold(isInControl && !wasIgnored && WantsToRun(goose));
}

void RunnerPlayer::Watch(const PathCreator& track, const PlayerController& goose) {
    _stretches.clear();
    for (const Pieces& pattern : track.VisiblePatterns()) {
        for (const Ref<PoolableSceneObject>& piece : pattern) {
            auto* obstacle = dynamic_cast<ObstacleBase*>(&*piece);
            if (!obstacle) continue;
            if (obstacle->animationModifier) {
                WatchHazard(*obstacle);
            } else if (const auto belt = obstacle->Object().GetComponentInChildren<FloorConveyor>()) {
                const Bounds box = belt->GetComponent<Collider>()->WorldBounds();
                _stretches.push_back({.from = box.min.z - GooseRadius,
                                      .to = box.max.z + GooseRadius,
                                      .push = belt->_speed * goose._conveyorMod});
            }
        }
    }
}

void RunnerPlayer::WatchHazard(ObstacleBase& hazard) {
    const BoxCollider& solid = *hazard.animationModifier->GetComponent<BoxCollider>();
    // The stretch keeps a pointer to this entry, which stays valid because a map does not move its
    // elements when others are added.
    Rhythm& rhythm = _rhythms[hazard.Tag()];
    Sight& sight = rhythm[MomentIn(hazard, 0, rhythm.size())];
    // Blocked is final: one moment covers a span of the clip, and a single blocked sight makes all
    // of it unfit for a dash.
    if (hazard.animator->speed > 0 && sight != Sight::Blocked)
        sight = IsInTheLane(solid) ? Sight::Blocked : Sight::Clear;

    const float z = hazard.Object().Position().z, reach = solid.size.z / 2 + GooseRadius;
    _stretches.push_back({.from = z - reach, .to = z + reach, .hazard = hazard, .rhythm = &rhythm});
}

bool RunnerPlayer::WantsToRun(const PlayerController& goose) {
    const float z = goose.Object().Position().z;
    if (z < _dashEnd || CanStopFrom(z)) return true;
    const std::optional<float> end = PlanDash(goose);
    _dashEnd = end.value_or(0);
    return end.has_value();
}

bool RunnerPlayer::CanStopFrom(float z) const {
    return std::ranges::none_of(_stretches,
                                [&](const Stretch& s) { return z + StoppingDistance >= s.from && z <= s.to; });
}

std::optional<float> RunnerPlayer::PlanDash(const PlayerController& goose) const {
    const float gainPerSecond = goose._maxSpeedModifier / goose._onFireTimeTrigger;
    const float gained = goose.IsRunning() ? goose.SpeedModifier() : 0;
    float z = goose.Object().Position().z;
    for (float time = 0; !CanStopFrom(z); time += PlanStep) {
        float speed = goose._velocityRun.z * (1 + std::min(goose._maxSpeedModifier, gained + gainPerSecond * time));
        for (const Stretch& stretch : _stretches) {
            if (!stretch.Holds(z)) continue;
            speed += stretch.push;
            // A belt has no hazard and passes this test at any time; it just changes the speed and
            // forbids stopping.
            for (const float slip : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                if (!stretch.IsClearIn(time + slip * SpareSeconds)) return std::nullopt;
            }
        }
        z += speed * PlanStep;
    }
    return z;
}

}  // namespace Zavrik
