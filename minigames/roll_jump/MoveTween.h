/// Swings a balloon from side to side at an even speed, and says shortly before each turn which way it will go.
#pragma once

#include "engine/math/Ease.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace RollJumpGame {

class MoveTween : public Component {
public:
    float moveSpeed = 3;  ///< The fastest it may be given, in units a second.
    float moveSpeedMin = 2;
    Vec2 horBounds{-3.5f, 3.5f};   ///< The two x positions.
    Ease moveEase = Ease::Linear;  ///< The swing is always linear.

    Event<> onMoveLeft, onMoveRight;

    float Speed() const { return speed; }

    void OnAboutToMoveLeft() { onMoveLeft.Invoke(); }
    void OnAboutToMoveRight() { onMoveRight.Invoke(); }

    void OnStart() override;

private:
    Routine Swing();

    float speed = 0;
    Vec3 fromPos{0}, toPos{0};
    bool reversed = false;
    float duration = 0;
    float timeDelay = 0;
};

}  // namespace RollJumpGame
