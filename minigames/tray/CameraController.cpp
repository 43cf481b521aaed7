/*
 * Eases the rig's x and y towards the player's ground point after the frame's other work, with a
 * smoothing velocity for each axis carried from frame to frame in the fields.
 */
#include "minigames/tray/CameraController.h"

#include "engine/animation/SmoothDamp.h"
#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/ChunkGenerator.h"
#include "minigames/tray/player/PlayerController.h"

namespace TrayGame {

void CameraController::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    chunkGenerator = container.GetService<ChunkGenerator>();
    gameManager = container.GetService<GameManager>();
}

void CameraController::OnLateFrame() {
    // Outside active play, or with no player, the rig keeps its last place.
    if (!chunkGenerator || !gameManager->IsMinigameStateActive() || !gameManager->Player()) return;
    const Vec3 groundPos = gameManager->Player()->GroundPosition();
    const Vec3 position = Object().Position();
    // The axes are damped apart because their times differ: by default x closes in at 0.1 and y at
    // 1, so height changes reach the view more softly.
    const float targetPosX = SmoothDamp(position.x, groundPos.x, velocityX, smoothTimeX, Time::Delta());
    const float targetPosY = SmoothDamp(position.y, groundPos.y, velocityY, smoothTimeY, Time::Delta());
    Object().SetPosition({targetPosX, targetPosY, 0});
}

}  // namespace TrayGame
