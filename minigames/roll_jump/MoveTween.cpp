#include "minigames/roll_jump/MoveTween.h"

#include "engine/core/Random.h"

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
    // Seconds left on a leg below this count as none, since each frame's length is rounded to a float.
    constexpr double Slack = 1e-4;
    bool towardsTo = true;
    bool first = true;
    for (;;) {
        const Vec3 start = Object().Position();
        const Vec3 target = towardsTo ? toPos : fromPos;
        const double legSeconds = first ? glm::length(target - start) / speed : duration;
        first = false;
        // The turn is announced a moment before the leg ends, so that the balloon can lean into it.
        const double announceAt = legSeconds - timeDelay;
        bool announced = false;
        const auto announce = [&] {
            announced = true;
            (towardsTo != reversed) ? OnAboutToMoveLeft() : OnAboutToMoveRight();
        };
        if (announceAt <= 0) announce();
        // The place follows the time spent on the leg rather than adding up steps, so that it lands on the bound.
        for (double elapsed = 0; elapsed < legSeconds - Slack;) {
            co_await NextFrame();
            elapsed += Time::Delta();
            const bool arrived = elapsed >= legSeconds - Slack;
            Object().SetPosition(arrived ? target : glm::mix(start, target, static_cast<float>(elapsed / legSeconds)));
            if (!announced && elapsed >= announceAt) announce();
        }
        Object().SetPosition(target);
        // Bounds in one place leave nothing to swing between, and would never let a frame pass.
        if (duration <= Slack) co_return;
        towardsTo = !towardsTo;
    }
}

}  // namespace RollJumpGame
