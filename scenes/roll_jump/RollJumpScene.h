#pragma once

/// The roll-jump scene: a chick bounces up a column of balloons into the sky.
namespace RollJumpGame {

void BuildScene();
void RegisterResources();

}  // namespace RollJumpGame
