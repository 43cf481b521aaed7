/*
 * Plays the clip in real time and then moves the ticket along a curve. UpdateMoving does nothing
 * until TakeOff has set the line, which begins where the clip leaves the ticket.
 */
#include "ui/flights/TicketMovingPoint.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/time/Waits.h"
#include "ui/flights/MovingPointPiece.h"

void TicketMovingPoint::OnMovingStarted() {
    _movingTimeElapsed = 0;
    Run(TakeOff());
}

void TicketMovingPoint::UpdateMoving(int64_t) {
    if (!_line) return;
    const float t = _movingTimeElapsed / _moveTime;
    _movingTicket->SetLocalScale(_scaleCurve.Evaluate(t)).SetPosition({_line->Value(t), _startPosition.z});
    // The curve sets how fast the flight's own time runs. At a constant 2, a `_moveTime` of 1 is
    // over in about half a second.
    _movingTimeElapsed += _speedOverLifeTime.Evaluate(t) * Time::Delta();
    if (_movingTimeElapsed >= _moveTime) LandWhole();
}

Routine TicketMovingPoint::TakeOff() {
    _animation->Play();
    co_await RealSeconds(_animation->DefaultClip()->length);
    _startPosition = _movingTicket->Position();
    _line = FlightPath(_startPosition, _bezierHandlers, _targetPosition);
    FirstDeltaStart();
}
