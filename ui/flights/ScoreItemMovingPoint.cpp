/*
 * Moves its own object along the curve and lands the whole amount at once. Init has to come before
 * the start, because OnMovingStarted announces the amount it sets.
 */
#include "ui/flights/ScoreItemMovingPoint.h"

#include "engine/time/Time.h"

void ScoreItemMovingPoint::Init(int scoreAmount, const BezierLine2D& line) {
    CountDelta = scoreAmount;
    _line = line;
}

void ScoreItemMovingPoint::OnMovingStarted() {
    FirstDeltaStart();
    DeltaStart(CountDelta);
}

void ScoreItemMovingPoint::UpdateMoving(int64_t) {
    const float t = InverseLerp(0, _movingTime, _movingTimeElapsed);
    Object().SetPosition({_line.Value(t), Lerp(_startPosition.z, _targetPosition.z, t)});
    // Time advances after the move, so the first update places the object at the curve's start.
    _movingTimeElapsed += Time::Delta();
    if (_movingTimeElapsed > _movingTime) LandWhole();
}
