/*
 * Each tween starts from OnStart and then needs no further calls. The mover and the scaler run as
 * endless routines, while the fade is handed to the tween library.
 */
#include "minigames/roll_jump/SmallTweens.h"

#include <limits>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace RollJumpGame {

void UIMoveTween::OnStart() {
    if (!fromValue || !toValue) return;
    const auto bound = [this](Vec3 position) {
        position.x = Clamp(position.x, horBounds.x, horBounds.y);
        return position;
    };
    // Both ends are read and bounded once, so moving the end objects later does not change the
    // path.
    StartRoutine(Shuttle(bound(fromValue->Position()), bound(toValue->Position())));
}

Routine UIMoveTween::Shuttle(Vec3 from, Vec3 to) {
    Object().SetPosition(from);
    // Ends in one place leave nothing to shuttle, and would never let a frame pass.
    if (from == to) co_return;
    for (Vec3 goal = to;; goal = goal == to ? from : to) {
        while (Object().Position() != goal) {
            co_await NextFrame();
            const Vec3 gap = goal - Object().Position();
            const float step = moveSpeed * Time::Delta();
            // The last step lands exactly on the goal, which the loop's comparison needs: at speed
            // 3 and a frame of 0.1 seconds the step is 0.3, so a gap of 0.2 snaps.
            Object().SetPosition(glm::length(gap) <= step ? goal : Object().Position() + glm::normalize(gap) * step);
        }
    }
}

void ScaleTween::OnStart() { StartRoutine(Breathe()); }

Routine ScaleTween::Breathe() {
    Object().SetLocalScale(fromValue);
    for (;;) {
        Tweens::Scale(Object(), toValue, scaleTime);
        // Only the toValue end is held: with the defaults a cycle lasts 1 + 0.5 + 1 seconds.
        co_await Seconds(scaleTime + backDelay);
        Tweens::Scale(Object(), fromValue, scaleTime);
        co_await Seconds(scaleTime);
    }
}

void CanvasGroupTween::OnStart() {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) return;
    group->alpha = fromValue;
    auto fade = Tweens::Value(*group, fromValue, toValue, fadeTime, [group](float alpha) {
        if (group) group->alpha = alpha;
    });
    if (loop) fade.SetLoops(std::numeric_limits<int>::max());
}

}  // namespace RollJumpGame
