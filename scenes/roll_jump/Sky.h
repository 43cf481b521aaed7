/// What surrounds the roll-jump column: the meadow it rises from, far hills, the sun, and the camera rig.
#pragma once

class SceneObject;

namespace RollJumpGame {

class CameraController;

/// The follow point at the start, one unit above the ball.
CameraController& BuildCameraRig();
/// What the chick passes on its way up, all the way to the stars.
void BuildSights();
/// The backdrop to choose in the shop: the meadow at the bottom, the hills behind, and the sun, which is the piece that
/// rides along with the camera once the climb is on.
SceneObject& MeadowBackdrop();

}  // namespace RollJumpGame
