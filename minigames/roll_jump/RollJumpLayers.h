/// The roll-jump scene's physics layers.
#pragma once

namespace RollJumpGame {

/// The ball's layer and tag: a balloon answers only to this.
inline constexpr auto PlayerLayerName = "Player";
inline constexpr auto PlayerTag = "Player";

/// The layer number of `PlayerLayerName` in the roll-jump scene.
int PlayerLayer();

}  // namespace RollJumpGame
