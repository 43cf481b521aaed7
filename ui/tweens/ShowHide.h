/// Puts a show/hide animation together from the usual effects, for scene builders.
#pragma once

#include "ui/tweens/MBTweenAnimation.h"

/// Its tweens start disabled, are eased and run in real time, so they work while the game stands still.
///
///     popup.showHideAnimation = ShowHide(popup.Object(), content).Fade(content).Pop(card).Animation();
class ShowHide {
public:
    /// The animation sits on `owner`, which has to stay active. `root`, if any, is off while it is hidden.
    explicit ShowHide(SceneObject& owner, Ref<SceneObject> root = nullptr);
    /// Adds to an animation that exists.
    explicit ShowHide(MBTweenAnimation& animation) : _animation(animation) {}

    /// From clear to opaque, with everything below the object.
    ShowHide& Fade(SceneObject& object, float seconds = 0.18f, float delay = 0);
    /// Grows from `fromScale` times its present scale, overshooting a little.
    ShowHide& Pop(SceneObject& object, float fromScale = 0.7f, float seconds = 0.24f, float delay = 0);
    /// Comes to its present anchored position from `offset` away.
    ShowHide& Slide(SceneObject& object, Vec2 offset, float seconds = 0.24f, float delay = 0);

    /// A tween of any kind, for the caller to aim and fill in.
    template <class Tween>
    Tween& Add(float seconds, float delay = 0) {
        Tween* tween = nullptr;
        // Woken before it is stopped, it would apply its begin state to the owner.
        Assemble([&] {
            tween = &_animation.Object().AddComponent<Tween>();
            Schedule(*tween, seconds, delay);
        });
        return *tween;
    }

    MBTweenAnimation& Animation() const { return _animation; }

private:
    void Schedule(MBTweenBase& tween, float seconds, float delay);

    MBTweenAnimation& _animation;
};
