/*
 * Turns an owned item's contact into one call on its player, to split or to combine, and rearms
 * when the pool hands the gate out again.
 */
#include "minigames/tray/objects/Gates.h"

#include "engine/physics/Collider.h"
#include "minigames/tray/player/PlayerController.h"
#include "minigames/tray/player/PlayerItem.h"

namespace TrayGame {

void Gate::OnCreateFromPool() {
    LevelObjectBase::OnCreateFromPool();
    isTriggered = false;
}

void Gate::OnTriggerEnter(Collider& other) {
    const Ref<PlayerItem> item = other.GetComponent<PlayerItem>();
    if (isTriggered || !item || !item->PlayerControllerOwner()) return;
    // Set before OnPassed, so that contacts caused by the split or join find the gate already
    // used.
    isTriggered = true;
    OnPassed(*item->PlayerControllerOwner());
}

void Separator::OnPassed(PlayerController& player) { player.Split(); }

void Combiner::OnPassed(PlayerController& player) { player.Combine(); }

}  // namespace TrayGame
