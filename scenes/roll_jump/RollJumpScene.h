#pragma once

/// The roll-jump scene: a chick bounces up a column of balloons into the sky.
namespace RollJumpGame {

void BuildScene();
/// Runs at start whichever scene is played; cold, so that it lies apart from the code of the scene itself.
[[gnu::cold]] void RegisterResources();

}  // namespace RollJumpGame
