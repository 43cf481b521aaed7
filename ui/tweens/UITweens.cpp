/*
 * Applies the tween factor to layout, canvas group, gradient and image properties. Without its
 * target or component an update changes nothing, while the run itself goes on and raises its
 * events. The layout and gradient tweens look for their component after the base OnCreate, so a
 * begin state applied there does not reach one that is still to be found.
 */
#include "ui/tweens/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTransform.h"
#include "ui/widgets/UIGradient.h"

void MBTweenLayout::OnCreate() {
    MBTweenBase::OnCreate();
    if (!target) target = GetComponent<LayoutTransform>();
}

void MBTweenLayoutPosition::UpdateTweenWithFactor(float factor) {
    if (target) target->SetAnchoredPosition(LerpUnclamped(startPosition, endPosition, factor));
}

MBTweenUIPosition& MBTweenUIPosition::MoveTo(LayoutTransform& obj, Vec3 targetPos, float duration) {
    auto& tween = obj.Object().GetOrAddComponent<MBTweenUIPosition>();
    // Drops the listeners of an earlier move, so callers subscribe after MoveTo returns.
    tween.ResetStateEvents();
    tween.target = obj;
    tween.startPosition = Vec3(obj.AnchoredPosition(), 0);
    tween.endPosition = targetPos;
    tween.SetEndState(tween.delay, duration);
    return tween;
}

void MBTweenUIPosition::UpdateTweenWithFactor(float factor) {
    if (target) target->SetAnchoredPosition(Vec2(LerpUnclamped(startPosition, endPosition, factor)));
}

void MBTweenLayoutSize::UpdateTweenWithFactor(float factor) {
    if (target) target->SetSizeDelta(Lerp(startSize, endSize, factor));
}

void MBTweenCanvasGroup::UpdateTweenWithFactor(float factor) {
    if (target) target->alpha = LerpUnclamped(startAlpha, endAlpha, factor);
}

// Without a gradient the end colour stands in.
Color MBTweenGradient::ColorTop() const { return _gradient ? _gradient->TopColor().ToColor() : endColorTop; }

Color MBTweenGradient::ColorBottom() const { return _gradient ? _gradient->BottomColor().ToColor() : endColorBottom; }

void MBTweenGradient::OnCreate() {
    MBTweenBase::OnCreate();
    // Looked up once, so a target that is set later is not taken up.
    _gradient = (target ? *target : Object()).GetComponent<UIGradient>();
}

void MBTweenGradient::UpdateTweenWithFactor(float factor) {
    if (!_gradient) return;
    _gradient->SetTopColor(Lerp(startColorTop, endColorTop, factor));
    _gradient->SetBottomColor(Lerp(startColorBottom, endColorBottom, factor));
}

void MBTweenSpriteAnimation::UpdateTweenWithFactor(float factor) {
    if (!targetImage || sprites.empty()) return;
    const int count = static_cast<int>(sprites.size());
    // With 4 sprites a factor of 0.5 gives index 2. A factor of 1 gives 4, which is out of range,
    // so the first sprite is shown, as it is for a negative factor.
    const int index = FloorToInt(factor * static_cast<float>(count));
    targetImage->SetSprite(sprites[index >= 0 && index < count ? index : 0]);
}
