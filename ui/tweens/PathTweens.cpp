/*
 * Places an object on a curve at the factor that the base class supplies. Move runs a single curve
 * from its points, while the spline mover chains runs: each completed curve calls
 * MoveBetweenSplines again from the next joint. Such a walk takes over OnCompleteAction and the
 * easing method until it arrives.
 */
#include "ui/tweens/PathTweens.h"

#include "ui/tweens/Bezier.h"
#include "ui/tweens/BezierSpline.h"

namespace {

/// From this factor on the mover takes the path's direction without damping.
constexpr float SnapFactor = 0.95f;

}  // namespace

MBTweenBezierCurve& MBTweenBezierCurve::Move(SceneObject& obj, std::vector<Vec3> points, float d) {
    auto& tween = obj.GetOrAddComponent<MBTweenBezierCurve>();
    tween.bezierPoints = std::move(points);
    tween.target = obj;
    tween.SetEndState(tween.delay, d);
    return tween;
}

// Four points give a cubic curve and three a quadratic one; with any other number the target stays
// put.
void MBTweenBezierCurve::UpdateTweenWithFactor(float factor) {
    if (!target) return;
    const auto& p = bezierPoints;
    if (p.size() == 4) target->SetPosition(Bezier::GetPoint(p[0], p[1], p[2], p[3], factor));
    if (p.size() == 3) target->SetPosition(Bezier::GetPoint(p[0], p[1], p[2], factor));
}

// From joint 2 to 0 it plays curve 1 backward, then curve 0 backward, then meets equal indices and
// finishes. A state event is raised after every curve, so `OnFinishedAction` is what marks the
// arrival. `looping` has to be None, or FinishRun starts a round of its own.
void MBTweenBezierSplineMover::MoveBetweenSplines(int firstIndex, int secondIndex, float speed,
                                                  std::function<void()> OnFinishedAction) {
    // Later calls of the same walk find None here and keep the method that the first one saved.
    if (easingMethod != EasingMethod::None) _initialEasingMethod = std::exchange(easingMethod, EasingMethod::None);
    if (firstIndex == secondIndex) {
        OnCompleteAction = nullptr;
        easingMethod = _initialEasingMethod;
        if (OnFinishedAction) OnFinishedAction();
        return;
    }

    const bool forward = firstIndex < secondIndex;
    const int nextIndex = firstIndex + (forward ? 1 : -1);
    OnCompleteAction = [self = Ref(this), nextIndex, secondIndex, speed, OnFinishedAction] {
        self->MoveBetweenSplines(nextIndex, secondIndex, speed, OnFinishedAction);
    };
    curveIndex = forward ? firstIndex : nextIndex;
    const auto [p0, p1, p2, p3] = spline->GetCurve(curveIndex);
    // A length of 6 at speed 3 takes 2 seconds while `durationScale` is 1. The speed has to be
    // above 0.
    const float seconds = Bezier::GetBezierLength(p0, p1, p2, p3, Bezier::LENGTH_CALCULATION_EPSILON) / speed;
    forward ? SetEndState(0, seconds) : SetBeginState(0, seconds);
}

void MBTweenBezierSplineMover::UpdateTweenWithFactor(float factor) {
    if (!spline) {
        SetEnabled(false);
        return;
    }
    if (!target) return;
    target->SetPosition(spline->GetPointForCurveAtIndex(factor, curveIndex));
    if (applyDirection) {
        TurnTowards(spline->GetDirectionForCurveAtIndex(factor, curveIndex), factor < SnapFactor ? followDamping : 1);
    }
}

void MBTweenBezierSplineMover::TurnTowards(Vec3 direction, float share) {
    using enum FollowVector;
    // For these sides the opposite axis is aimed along the reversed direction: when right points
    // back along the path, left leads.
    if (followVector == FollowBackward || followVector == FollowLeft || followVector == FollowDown) {
        direction = -direction;
    }
    if (followVector == FollowForward || followVector == FollowBackward) {
        target->SetRotation(LookRotation(Lerp(target->Forward(), direction, share)));
    } else {
        const Vec3 axis = followVector == FollowUp || followVector == FollowDown ? Axis::Up : Axis::Right;
        target->SetRotation(FromToRotation(axis, Lerp(target->TransformDirection(axis), direction, share)));
    }
}
