/// Tweens that carry an object along a Bezier curve or a spline.
#pragma once

#include <vector>

#include "ui/tweens/TransformTweens.h"

class BezierSpline;

class MBTweenBezierCurve : public MBTweenBase {
public:
    std::vector<Vec3> bezierPoints;  ///< Three or four, in the world.
    Ref<SceneObject> target;

    static MBTweenBezierCurve& Move(SceneObject& obj, std::vector<Vec3> points, float d);

protected:
    void UpdateTweenWithFactor(float factor) override;
};

class MBTweenBezierSplineMover : public MBTweenTransform {
public:
    /// The side of the target that leads.
    enum class FollowVector { FollowForward, FollowBackward, FollowLeft, FollowRight, FollowUp, FollowDown };

    Ref<BezierSpline> spline;
    int curveIndex = 0;
    bool applyDirection = false;
    FollowVector followVector = FollowVector::FollowForward;
    float followDamping = 0;  ///< The share of the turn that is made each frame.

    /// Walks from one joint to another, curve by curve and without easing, at `speed` units a second.
    void MoveBetweenSplines(int firstIndex, int secondIndex, float speed, std::function<void()> OnFinishedAction = {});

protected:
    void UpdateTweenWithFactor(float factor) override;

private:
    void TurnTowards(Vec3 direction, float share);

    EasingMethod _initialEasingMethod = EasingMethod::None;
};
