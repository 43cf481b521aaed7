#include "minigames/target_hit/TargetHitMinigameInstance.h"

#include "engine/ui/Text.h"
#include "minigames/target_hit/Characters.h"
#include "minigames/target_hit/GameController.h"

namespace TargetHit {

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
    const Ref<TargetHitMinigameInstance> game = container.GetService<TargetHitMinigameInstance>();
    if (!game) return;
    game->Score()
        .Subscribe([label = scoresLabel](int score) {
            if (label) label->SetText(std::to_string(score));
        })
        .AddTo(lifetime);
}

}  // namespace TargetHit
