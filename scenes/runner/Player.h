/// The goose as it is played, and the camera that follows it.
#pragma once

namespace Zavrik {

class CameraController;
class PlayerController;

PlayerController& BuildGoose();
CameraController& BuildCameraRig(PlayerController& goose);

}  // namespace Zavrik
