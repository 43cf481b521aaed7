/// Points that fly to the score along a curve of the caller's, in game time.
#pragma once

#include "ui/flights/MovingPoint.h"
#include "ui/tweens/Bezier.h"

class ScoreItemMovingPoint : public MovingPoint {
public:
    float _movingTime = 0.7f;

    void Init(int scoreAmount, const BezierLine2D& line);

protected:
    void OnMovingStarted() override;
    void UpdateMoving(int64_t tick) override;

private:
    float _movingTimeElapsed = 0;
    BezierLine2D _line;
};
