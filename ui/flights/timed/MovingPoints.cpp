/*
 * Gives timed icons their paths. Three of the classes work out a step or a place in Move, while
 * DoubleTargetMovingPoints leaves Move empty and chains tweens. The two that follow a target
 * object take the icon's present place as their start in SetTarget, so the icon has to be in
 * position before that call.
 */
#include "ui/flights/timed/MovingPoints.h"

#include "engine/tween/Tweens.h"

void MovingPoints::OnEnable() {
    AbstractMovingPoints::OnEnable();
    // Move changes this copy, so enabling the icon again starts from the set speed.
    _actualSpeed = speed;
}

void MovingPoints::Move() {
    Object().Translate(Vec3(_actualSpeed, 0));
    // The push follows the set speed's direction. A speed of (3, 4) with an acceleration of 10
    // gains (6, 8) in a second.
    _actualSpeed += Normalized(speed) * acceleration * Time::Delta();
}

void TargetMovingPoints::SetTarget(const SceneObject& target) {
    _target = target;
    const Vec2 start = Object().Position(), end = target.Position();
    // A target straight above or below counts as being on the right.
    const auto& handles = end.x < start.x ? leftPoints : rightPoints;
    const auto place = [&](SceneObject& handle, float share) {
        const Vec3 before = handle.Position();
        // The handle object itself is moved. Between x = 100 and x = 200, a share of 0.32 puts it
        // at 132; its height is kept but raised to at least 0.
        handle.SetPosition({LerpUnclamped(start.x, end.x, share), std::max(before.y, 0.0f), before.z});
        return Vec2(handle.Position());
    };
    _line.emplace(start, place(*handles.at(0), firstPointCoeff), place(*handles.at(1), secondPointCoeff), end);
}

void TargetMovingPoints::Move() {
    if (!_line) return;
    // Only the end follows the target, and the handles stay where SetTarget put them. If the
    // target is gone, the flight goes on to its last known place.
    if (_target) _line->p3 = _target->Position();
    Object().SetPosition(Vec3(_line->Value(Progress()), 0));
}

void CurveTargetMovingPoints::SetTarget(const SceneObject& target) {
    _target = target;
    _startPosition = Object().Position();
}

void CurveTargetMovingPoints::Move() {
    if (_target) Object().SetPosition(Lerp(_startPosition, _target->Position(), curve.Evaluate(Progress())));
}

void DoubleTargetMovingPoints::SetTarget(Vec3 target1, Vec3 target2) {
    Fly(target1, [target2] { return target2; });
}

void DoubleTargetMovingPoints::SetTarget(Vec3 target1, const Ref<SceneObject>& targetTransform2) {
    Fly(target1, [targetTransform2] { return targetTransform2 ? targetTransform2->Position() : Vec3(0); });
}

void DoubleTargetMovingPoints::Fly(Vec3 first, std::function<Vec3()> second) {
    StartLeg(first, firstTargetScale, lifeTime * firstTargetPercent, firstTargetType, 0).OnComplete([this, second] {
        // The second point is asked for only now, so a target that moved during the first leg is
        // met where it stands.
        StartLeg(second(), secondTargetScale, lifeTime * (1 - firstTargetPercent), secondTargetType, secondTargetDelay);
    });
}

Tween DoubleTargetMovingPoints::StartLeg(Vec3 target, float scale, float seconds, Ease ease, float delay) {
    _tweens->push_back(Tweens::Scale(Object(), Vec3(scale), seconds).SetEase(ease).SetDelay(delay));
    _tweens->push_back(Tweens::Move(Object(), target, seconds).SetEase(ease).SetDelay(delay));
    // The move is added last, so its completion is the one that starts the second leg.
    return _tweens->back();
}

void DoubleTargetMovingPoints::OnDestroy() {
    // A tween that outlived the icon would go on to use the destroyed object, and the first leg's
    // callback holds `this`.
    for (const Tween& tween : *_tweens) tween.Kill();
}
