#include "minigames/roll_jump/MoveTween.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace RollJumpGame {

void MoveTween::OnStart() {
    speed = Random::Range(moveSpeedMin, moveSpeed);
    const Vec3 position = Object().Position();
    fromPos = {horBounds.x, position.y, position.z};
    toPos = {horBounds.y, position.y, position.z};
    if (Random::Value() > 0.5f) {
        std::swap(fromPos, toPos);
        reversed = true;
    }
    timeDelay = speed * 0.2f / 3;
    duration = glm::length(toPos - fromPos) / speed;
    if (speed > 0) StartRoutine(Swing());
}

Routine MoveTween::Swing() {
    bool towardsTo = true;
    bool first = true;
    for (;;) {
        const Vec3 target = towardsTo ? toPos : fromPos;
        const float legSeconds = first ? glm::length(target - Object().Position()) / speed : duration;
        first = false;
        // The turn is announced a moment before the leg ends, so that the balloon can lean into it.
        const float announceAt = legSeconds - timeDelay;
        bool announced = false;
        const auto announce = [&] {
            announced = true;
            (towardsTo != reversed) ? OnAboutToMoveLeft() : OnAboutToMoveRight();
        };
        if (announceAt <= 0) announce();
        const Tween leg = Tweens::Move(Object(), target, legSeconds).SetEase(moveEase);
        // A frame passes at least, also where the bounds are in one place and a leg takes no time.
        double elapsed = 0;
        do {
            co_await NextFrame();
            elapsed += Time::Delta();
            if (!announced && elapsed >= announceAt) announce();
        } while (leg.IsActive());
        towardsTo = !towardsTo;
    }
}

}  // namespace RollJumpGame
