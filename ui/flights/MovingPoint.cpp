/*
 * Runs the life cycle that all flights share. StartMoving fixes both ends, calls the hook of the
 * derived class and then updates it each frame; StopMoving ends the updates and reports
 * completion. Dispose also ends the routines started through Run.
 */
#include "ui/flights/MovingPoint.h"

#include "app/wiring/DependancyContainer.h"
#include "engine/time/Timers.h"

void MovingPoint::StartMoving(Vec3 targetPosition) {
    _startPosition = Object().Position();
    _targetPosition = {targetPosition.x, targetPosition.y, _startPosition.z};
    OnMovingStarted();
    // The callback holds a reference and tests it, as the flight may be gone by the next frame.
    _frames = EveryFrame().Subscribe([self = Ref(this)](int64_t tick) {
        if (self) self->UpdateMoving(tick);
    });
}

void MovingPoint::StopMoving() {
    _frames.Dispose();
    OnMovingComplete();
}

void MovingPoint::DeltaComplete(int delta) {
    // Subtracts before reporting, so listeners already see what is left: 10 less 3 shows 7.
    CountDelta -= delta;
    _onDeltaComplete.Emit(delta);
}

void MovingPoint::DependencyInitialize(IDependencyContainer& initialiser, const Lifetime& lifetime) {
    // Stays null when the container is of another kind.
    container = dynamic_cast<DependancyContainer*>(&initialiser);
    LifeTime = lifetime;
}

void MovingPoint::Dispose() {
    _onMovingComplete.Complete();
    _frames.Dispose();
    _running.Dispose();
    _onFirstDeltaStart.Dispose();
    _onDeltaStart.Dispose();
    _onDeltaComplete.Dispose();
}

void MovingPoint::LandWhole() {
    // The amount is passed by value, so subtracting it leaves exactly 0.
    DeltaComplete(CountDelta);
    StopMoving();
}

RoutineHandle MovingPoint::Run(Routine routine) {
    return std::move(routine).Start([this](Subscription running) { std::move(running).AddTo(_running); });
}
