/// A reward flight: carries an amount to a counter, in one or more shares.
#pragma once

#include <cstdint>

#include "app/wiring/Dependency.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class DependancyContainer;

/// A screen copies one through the container, configures it, credits the count and submits it to a receptacle.
class MovingPoint : public Component, public IDependency {
public:
    int _maxPiecesCount = 15;
    int CountDelta = 0;  ///< The amount that is still in flight.

    const Observable<>& OnFirstDeltaStartObservable() const { return _onFirstDeltaStart; }
    /// These two carry the share's amount.
    const Observable<int>& OnDeltaStartObservable() const { return _onDeltaStart; }
    const Observable<int>& OnDeltaCompleteObservable() const { return _onDeltaComplete; }
    /// Fires when everything has landed, and completes when the flight is disposed.
    const Observable<>& OnMovingCompleteObservable() const { return _onMovingComplete; }

    int CalculatePiecesCount(int itemsCount) const { return std::min(itemsCount, _maxPiecesCount); }

    /// The flight keeps its own depth.
    void StartMoving(Vec3 targetPosition);
    void StopMoving();

    // A kind of flight reports its shares with these.
    virtual void FirstDeltaStart() { _onFirstDeltaStart.Emit(); }
    virtual void DeltaStart(int delta) { _onDeltaStart.Emit(delta); }
    virtual void DeltaComplete(int delta);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    virtual void OnMovingStarted() {}
    virtual void UpdateMoving(int64_t /*tick*/) {}
    virtual void OnMovingComplete() { _onMovingComplete.Emit(); }

    /// Reports all that is left as landed, and stops.
    void LandWhole();
    /// Starts a routine of the flight that goes on while the flight is hidden, as it is when its receptacle is, so
    /// that it lands wherever the receptacle stands. The flight's disposal stops it.
    RoutineHandle Run(Routine routine);

    Ref<DependancyContainer> container;
    Lifetime LifeTime;
    Vec3 _startPosition{0}, _targetPosition{0};

private:
    Subject<> _onFirstDeltaStart, _onMovingComplete;
    Subject<int> _onDeltaStart, _onDeltaComplete;
    Subscription _frames;
    Lifetime _running;
};
