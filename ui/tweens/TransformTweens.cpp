/*
 * Writes a blend of two stored values to the target whenever the base class supplies a factor. The
 * static starters reuse the object's tween of that type or add one, take the present pose as the
 * start and begin a forward run, so a second call redirects the same tween. Those for position and
 * scale also drop the listeners for the end of earlier runs, so callers have to subscribe on the
 * tween that they get back.
 */
#include "ui/tweens/TransformTweens.h"

namespace {

template <class Tween>
Tween& TweenAimedAt(SceneObject& object) {
    auto& tween = object.GetOrAddComponent<Tween>();
    tween.target = object;
    return tween;
}

template <class Tween>
Tween& StartMove(SceneObject& object, Vec3 from, Vec3 to, float duration) {
    auto& tween = TweenAimedAt<Tween>(object);
    tween.startPosition = from;
    tween.endPosition = to;
    // Keeps the delay that is set on the component; the scale and rotation starters pass 0
    // instead.
    tween.SetEndState(tween.delay, duration);
    return tween;
}

template <class Tween>
Tween& StartTurn(SceneObject& object, Vec3 rotation, float duration) {
    // Adding a rotation tween applies its begin state, so the pose is read first and put back.
    const Quat pose = object.LocalRotation();
    auto& tween = TweenAimedAt<Tween>(object);
    object.SetLocalRotation(pose);
    tween.startRotation = EulerAngles(pose);
    tween.endRotation = rotation;
    tween.SetEndState(0, duration);
    return tween;
}

}  // namespace

void MBTweenTransform::OnCreate() {
    // Comes before the target is filled in, so a tween without one leaves its object alone when
    // the begin state is applied here.
    MBTweenBase::OnCreate();
    if (!target) target = Object();
}

MBTweenPosition& MBTweenPosition::MoveTo(SceneObject& obj, Vec3 targetPos, float duration) {
    auto& tween = StartMove<MBTweenPosition>(obj, obj.LocalPosition(), targetPos, duration);
    tween.ResetStateEvents();
    return tween;
}

void MBTweenPosition::UpdateTweenWithFactor(float factor) {
    if (target) target->SetLocalPosition(LerpUnclamped(startPosition, endPosition, factor));
}

MBTweenPositionGlobal& MBTweenPositionGlobal::MoveTo(SceneObject& obj, Vec3 targetPos, float duration) {
    auto& tween = StartMove<MBTweenPositionGlobal>(obj, obj.Position(), targetPos, duration);
    tween.ResetStateEvents();
    return tween;
}

void MBTweenPositionGlobal::UpdateTweenWithFactor(float factor) {
    if (!target) return;
    target->SetPosition(LerpUnclamped(startPosition, endPosition, factor));
    if (OnUpdateValue) OnUpdateValue(target->Position());
}

MBTweenScale& MBTweenScale::ScaleTo(SceneObject& target, Vec3 scale, float duration) {
    auto& tween = TweenAimedAt<MBTweenScale>(target);
    tween.ResetStateEvents();
    tween.startScale = target.LocalScale();
    tween.endScale = scale;
    tween.SetEndState(0, duration);
    return tween;
}

MBTweenScale& MBTweenScale::ScaleTo(SceneObject& target, Vec3 scale, float duration, float delay) {
    // This call stores the scales and the duration. The run is then started over with the delay,
    // so OnEndStateSetStarted is raised twice.
    MBTweenScale& tween = ScaleTo(target, scale, duration);
    tween.delay = delay;
    tween.SetEndState();
    return tween;
}

void MBTweenScale::UpdateTweenWithFactor(float factor) {
    if (target) target->SetLocalScale(LerpUnclamped(startScale, endScale, factor));
}

MBTweenRotation& MBTweenRotation::RotateTo(SceneObject& target, Vec3 rotation, float duration) {
    return StartTurn<MBTweenRotation>(target, rotation, duration);
}

void MBTweenRotation::OnCreate() {
    // Set before the base call, so that the begin state applied on creation reaches the tween's
    // own object.
    if (!target) target = Object();
    MBTweenTransform::OnCreate();
}

void MBTweenRotation::UpdateTweenWithFactor(float factor) {
    if (!target) return;
    const Quat from = Euler(startRotation);
    const Quat to = Euler(endRotation);
    // A quaternion and its negative are the same rotation, and a negative dot product marks the
    // longer way. From 0 to 270 degrees about one axis the dot is about -0.71, so the object turns
    // 90 degrees the other way.
    const Quat nearerTo = glm::dot(from, to) < 0 ? -to : to;
    target->SetLocalRotation(glm::normalize(glm::lerp(from, nearerTo, Clamp01(factor))));
}

MBTweenRotationEulers& MBTweenRotationEulers::RotateTo(SceneObject& target, Vec3 rotation, float duration) {
    return StartTurn<MBTweenRotationEulers>(target, rotation, duration);
}

void MBTweenRotationEulers::UpdateTweenWithFactor(float factor) {
    // From 0 to 270 degrees about one axis it passes 135 at factor 0.5.
    if (target) target->SetLocalEulerAngles(Lerp(startRotation, endRotation, factor));
}
