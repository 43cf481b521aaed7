/*
 * Passes the booster's state, pause and continue on to the components that act on them, and ties
 * the score label to the play object's score. A target that is absent turns the call into nothing.
 */
#include "minigames/target_hit/TargetHitMinigameInstance.h"

#include "minigames/framework/ScoreLabels.h"
#include "minigames/target_hit/Characters.h"
#include "minigames/target_hit/GameController.h"

namespace TargetHit {

// The duration is not timed here: the magnet stays on until a call with isOn false.
void TargetHitMinigameInstance::OnInvulnerabilityToggle(bool isOn, float /*duration*/) {
    if (_magnetController) _magnetController->SetEnabled(isOn);
}

void TargetHitMinigameInstance::OnPauseGame() {
    if (const Ref<GameController> game = *GameController::instance) game->DisableSceneObjects();
}

void TargetHitMinigameInstance::OnContinueGame() {
    if (const Ref<GameController> game = *GameController::instance) game->OnContinueGame();
}

void TargetHitScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    if (const auto game = container.GetService<TargetHitMinigameInstance>())
        ShowScoreOn(game->Score(), scoresLabel, lifetime);
}

}  // namespace TargetHit
