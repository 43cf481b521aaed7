/*
 * Moves the rig to a randomly picked stand and gives that stand's yaw to the steering and the
 * hint, so both agree with the view. An empty pick changes nothing.
 */
#include "minigames/dunk/CameraPositionController.h"

#include "engine/core/Random.h"
#include "minigames/dunk/HintController.h"
#include "minigames/dunk/PlayerController.h"

namespace Dunk {

void CameraPositionController::OnCreate() {
    if (cameraPositions.empty()) return;
    const Ref<SceneObject> stand = Random::Pick(cameraPositions);
    if (!stand) return;
    if (cameraRoot) {
        cameraRoot->SetPosition(stand->Position());
        cameraRoot->SetRotation(stand->Rotation());
    }
    const float heading = stand->EulerAngles().y;
    if (player) player->SetDirectionAngle(heading);
    if (hint) hint->SetAngleOffset(heading);
}

}  // namespace Dunk
