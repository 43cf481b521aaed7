/// What surrounds the roll-jump column: the meadow it rises from, far hills, the sun, and the camera rig.
#pragma once

namespace RollJumpGame {

class CameraController;
class RollJumpMinigameInstance;

/// The follow point at the start, one unit above the ball.
CameraController& BuildCameraRig();
/// The meadow at the bottom and the hills behind. Gives the game the sun, which rides along once the climb is on.
void BuildScenery(RollJumpMinigameInstance& game);

}  // namespace RollJumpGame
