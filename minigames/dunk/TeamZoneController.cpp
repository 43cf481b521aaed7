/*
 * Scores a point for a character that enters the trigger, and deals out places from a working copy
 * of `playersPoints`.
 */
#include "minigames/dunk/TeamZoneController.h"

#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "minigames/dunk/DunkLayers.h"
#include "minigames/dunk/GameController.h"
#include "minigames/dunk/PlayerController.h"
#include "minigames/dunk/PlayersAggregator.h"

namespace Dunk {

// `GetFreePoint` uses up this copy, so `playersPoints` itself stays whole.
void TeamZoneController::OnStart() {
    rend = GetComponent<Renderer>();
    *freePoints = playersPoints;
}

void TeamZoneController::OnTriggerEnter(Collider& other) {
    const Ref<GameController> game = *GameController::instance;
    // A game that exists but has not started blocks scoring; with no game at all, the character
    // still scores in the register.
    if (game && !game->isGameStarted) return;
    if (other.Object().Layer() != DunkLayers::Of(DunkLayers::Player)) return;
    const Ref<PlayerController> character = other.Object().GetComponentInParent<PlayerController>();
    if (!character) return;
    if (const Ref<PlayersAggregator> players = *PlayersAggregator::instance) {
        if (const auto data = players->GetPlayerData(*character)) data->score += 1;
    }
    if (game) game->OnAddScore(1);
}

Vec3 TeamZoneController::GetFreePoint() {
    if (freePoints->empty()) return Object().Position();
    // The upper bound is excluded, so with 4 points the index runs from 0 to 3. An empty entry is
    // used up like the others and yields the zone's own position.
    const int index = Random::Range(0, static_cast<int>(freePoints->size()));
    const Ref<SceneObject> point = (*freePoints)[index];
    freePoints->erase(freePoints->begin() + index);
    return point ? point->Position() : Object().Position();
}

}  // namespace Dunk
