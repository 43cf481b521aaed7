/// A ticket that plays a clip and then flies to its counter in one piece, in game time.
#pragma once

#include <array>
#include <optional>

#include "engine/animation/Curve.h"
#include "engine/time/Routine.h"
#include "ui/flights/MovingPoint.h"
#include "ui/tweens/Bezier.h"

class ClipPlayer;

/// The caller sets `CountDelta`.
class TicketMovingPoint : public MovingPoint {
public:
    Ref<SceneObject> _movingTicket;
    Ref<ClipPlayer> _animation;
    std::array<Ref<SceneObject>, 2> _bezierHandlers;
    /// Both run over 0..1 of the flight. The speed has to stay above 0.
    Curve _scaleCurve = Curve::Constant(1);
    Curve _speedOverLifeTime = Curve::Constant(1);
    float _moveTime = 1;

protected:
    void OnMovingStarted() override;
    void UpdateMoving(int64_t tick) override;

private:
    Routine TakeOff();

    float _movingTimeElapsed = 0;
    std::optional<BezierLine2D> _line;  ///< None until the clip is over.
};
