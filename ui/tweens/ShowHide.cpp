/*
 * Builds tweens on the animation's object and lists them there with their delays. Each effect goes
 * through Add, which has Schedule make the shared settings, and then aims the tween and sets what
 * differs. Pop and Slide take the object's present scale or position as the shown state, so they
 * have to be called while it has that look.
 */
#include "ui/tweens/ShowHide.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutTransform.h"
#include "ui/tweens/TransformTweens.h"
#include "ui/tweens/UITweens.h"

ShowHide::ShowHide(SceneObject& owner, Ref<SceneObject> root) : _animation(owner.AddComponent<MBTweenAnimation>()) {
    _animation.rootToDeactivate = std::move(root);
}

ShowHide& ShowHide::Fade(SceneObject& object, float seconds, float delay) {
    Add<MBTweenCanvasGroup>(seconds, delay).target = object.GetOrAddComponent<CanvasGroup>();
    return *this;
}

ShowHide& ShowHide::Pop(SceneObject& object, float fromScale, float seconds, float delay) {
    auto& tween = Add<MBTweenScale>(seconds, delay);
    tween.target = object;
    // A scale of 2 with `fromScale` 0.7 grows from 1.4 to 2.
    tween.startScale = object.LocalScale() * fromScale;
    tween.endScale = object.LocalScale();
    tween.easingMethod = EasingMethod::Curve;
    tween.curve = Curve::Eased(Ease::OutBack);
    return *this;
}

ShowHide& ShowHide::Slide(SceneObject& object, Vec2 offset, float seconds, float delay) {
    auto& tween = Add<MBTweenLayoutPosition>(seconds, delay);
    tween.target = LayoutTransform::Of(object);
    tween.endPosition = tween.target->AnchoredPosition();
    tween.startPosition = tween.endPosition + offset;
    return *this;
}

void ShowHide::Schedule(MBTweenBase& tween, float seconds, float delay) {
    // Disables the tween, so its OnCreate starts no run.
    tween.SetBeginStateImmediately();
    tween.duration = seconds;
    tween.ignoreTimeScale = true;
    tween.easingMethod = EasingMethod::EaseOut;
    tween.easingType = Ryx::EasingType::Quadratic;
    _animation.tweens.push_back({tween, delay});
}
