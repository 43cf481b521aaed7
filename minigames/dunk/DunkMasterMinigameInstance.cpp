/*
 * Turns the framework's callbacks into flags and calls on the game controller, found through its
 * static instance each time. Without a controller they have no effect, except that continuing
 * still restores the time scale.
 */
#include "minigames/dunk/DunkMasterMinigameInstance.h"

#include "engine/time/Time.h"
#include "minigames/dunk/GameController.h"
#include "minigames/framework/MinigameManager.h"

namespace Dunk {

std::string DunkMasterMinigameInstance::MinigameKey() const {
    return MinigameCommons::MinigameManager::MinigameName_DunkMaster_Key;
}

void DunkMasterMinigameInstance::OnFinishGame() {
    // Raising the flag is enough: the controller's OnFrame returns early while it is set.
    if (const Ref<GameController> controller = *GameController::instance) controller->isGameEnded = true;
}

// The duration is ignored; the effect lasts until a call with isOn false.
void DunkMasterMinigameInstance::OnInvulnerabilityToggle(bool isOn, float /*duration*/) {
    if (const Ref<GameController> controller = *GameController::instance)
        controller->ToggleInvulnerabilityFromBooster(isOn);
}

void DunkMasterMinigameInstance::OnContinueGame() {
    if (const Ref<GameController> controller = *GameController::instance) controller->isGameEnded = false;
    Time::SetScale(1);
}

void DunkMasterMinigameInstance::OnUpdateSoundState(MinigameStates state) {
    if (const Ref<GameController> controller = *GameController::instance) controller->UpdateSoundState(state);
}

void DunkMasterMinigameInstance::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameInstance::DependencyInitialize(container, lifetime);
}

}  // namespace Dunk
