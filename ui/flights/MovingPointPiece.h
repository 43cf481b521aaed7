/// One share of a flight, which flies once along a curve, in real time, also while it is hidden.
#pragma once

#include <array>
#include <string>

#include "app/wiring/Dependency.h"
#include "engine/animation/Curve.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "ui/tweens/Bezier.h"

class ClipPlayer;
class MBTweenAnimation;

/// The curve from `from` to `to` that two objects bend. A missing one leaves its end straight.
BezierLine2D FlightPath(Vec3 from, const std::array<Ref<SceneObject>, 2>& handles, Vec3 to);

class MovingPointPiece : public Component, public IDependency {
public:
    std::array<Ref<SceneObject>, 2> _bezierHandlePoints;
    /// Both run over 0..1 of the flight. The speed has to stay above 0.
    Curve _scaleOverLifeTime = Curve::Constant(1);
    Curve _speedOverLifeTime = Curve::Constant(1);
    int PieceDelta = 0;

    bool IsMoving() const { return _isMoving; }
    const Observable<Ref<MovingPointPiece>>& OnMovingStartObservable() const { return _onMovingStart; }
    const Observable<Ref<MovingPointPiece>>& OnMovingCompleteObservable() const { return _onMovingComplete; }

    /// `lifeTime` is the seconds that it takes at speed 1.
    virtual void StartMoving(const std::string& category, Vec3 targetPos, float lifeTime);
    /// Reports the landing and deactivates the piece.
    void FinishMoving();

    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override {}
    void Dispose() override;

private:
    Routine Fly(Vec3 targetPos, float lifeTime);

    Subject<Ref<MovingPointPiece>> _onMovingStart, _onMovingComplete;
    bool _isMoving = false;
    Lifetime _flying;
};

/// As it leaves, it drops the count that it showed and plays a clip.
class MilestoneRewardMovingPointPiece : public MovingPointPiece {
public:
    Ref<ClipPlayer> _onStartMovingAnim;
    Ref<MBTweenAnimation> _counterAnimation;

    void StartMoving(const std::string& category, Vec3 targetPos, float lifeTime) override;
};
