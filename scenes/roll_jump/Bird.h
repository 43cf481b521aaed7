/// The roll-jump ball: a round chick that flaps as it rises and falls.
#pragma once

#include "engine/scene/SceneObject.h"

namespace RollJumpGame {

class SnakeMovement;

/// The ball's radius, which its trigger and the balloons' spacing rely on.
inline constexpr float BirdRadius = 0.45f;

/// The skin template: a chick facing the camera, with an animator that answers to "yVelocity", "jump" and
/// "boostedJump".
SceneObject& BirdTemplate();
/// The ball itself, wearing a copy of the skin, with its trail and the balloon that carries it at each start.
SnakeMovement& BuildBall();

}  // namespace RollJumpGame
