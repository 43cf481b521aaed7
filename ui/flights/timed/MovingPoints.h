/// The ways in which a timed icon moves.
#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/tween/Tween.h"
#include "ui/flights/timed/AbstractMovingPoints.h"
#include "ui/tweens/Bezier.h"

class Image;

/// Straight on, faster and faster.
class MovingPoints : public AbstractMovingPoints {
public:
    Vec2 speed{5, 5};        ///< Units a frame, in its own space.
    float acceleration = 0;  ///< Added to the speed each second.

    void OnEnable() override;

protected:
    void Move() override;

private:
    Vec2 _actualSpeed{0};
};

/// Along an arc to a target, which may move.
class TargetMovingPoints : public AbstractMovingPoints {
public:
    /// The arc's two handles for a target on that side. They give its height.
    std::vector<Ref<SceneObject>> leftPoints, rightPoints;
    /// How much of the way across lies before each handle.
    float firstPointCoeff = 0.32f;
    float secondPointCoeff = 0.68f;

    void SetTarget(const SceneObject& target);

protected:
    void Move() override;

private:
    Ref<const SceneObject> _target;
    std::optional<BezierLine2D> _line;
};

/// Straight to a target, which may move, at the pace of a curve.
class CurveTargetMovingPoints : public AbstractMovingPoints {
public:
    Curve curve = Curve::Linear();

    void SetTarget(const SceneObject& target);

protected:
    void Move() override;

private:
    Ref<const SceneObject> _target;
    Vec3 _startPosition{0};
};

/// To one point and then to another, changing its size on each leg.
class DoubleTargetMovingPoints : public AbstractMovingPoints {
public:
    Ref<Image> image;
    float firstTargetPercent = 0.5f;  ///< The first leg's share of the life time.
    float firstTargetScale = 1;
    float secondTargetScale = 1;
    Ease firstTargetType = Ease::Linear;
    Ease secondTargetType = Ease::Linear;
    float secondTargetDelay = 0;  ///< Seconds.
    int iconMaxSize = 300;

    void SetTarget(Vec3 target1, Vec3 target2);
    /// The second point is where that object stands when the first leg ends, or the origin if it is gone.
    void SetTarget(Vec3 target1, const Ref<SceneObject>& targetTransform2);

    void OnDestroy() override;

protected:
    void Move() override {}

private:
    void Fly(Vec3 first, std::function<Vec3()> second);
    /// Returns the move.
    Tween StartLeg(Vec3 target, float scale, float seconds, Ease ease, float delay);

    Transient<std::vector<Tween>> _tweens;
};
