/*
 * Keeps a marker at a set distance from the character, along its unsmoothed steering direction,
 * while a run is in progress.
 */
#include "minigames/dunk/MoveMarkerController.h"

#include "minigames/dunk/GameController.h"
#include "minigames/dunk/PlayerController.h"

namespace Dunk {

void MoveMarkerController::OnStart() {
    if (const Ref<PlayerController> player = Object().GetComponentInParent<PlayerController>())
        playerTransform = player->Object();
    // The parent lookup above must come first, as detaching removes the link it searches. Once
    // detached, the marker no longer inherits the character's rotation.
    Object().SetParent(nullptr);
}

void MoveMarkerController::OnFrame() {
    const Ref<GameController> game = *GameController::instance;
    if (!game || !game->isGameStarted || game->isGameEnded || !playerTransform) return;
    const Ref<PlayerController> player = playerTransform->GetComponent<PlayerController>();
    if (!player) return;
    dir = player->targetMoveDirection;
    Object().SetPosition(playerTransform->Position() + dir * distance);
    // A zero direction has no heading, so the marker keeps its last rotation.
    if (glm::length(dir) > 0.001f) Object().SetRotation(LookRotation(dir, Axis::Up));
}

void MoveMarkerController::ApplyParams(float scale, float dist) {
    if (dist >= 0.001f) distance = dist;
    if (scale >= 0.001f) Object().SetLocalScale(scale);
}

}  // namespace Dunk
