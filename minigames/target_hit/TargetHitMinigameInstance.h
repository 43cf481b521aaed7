/// The target-hit game's play object: the run controller drives it, and it hands the run's states on to the game
/// controller. Also the scene's run controller and HUD, which add nothing to the framework's, and the score label.
#pragma once

#include "minigames/framework/MinigameHUD.h"
#include "minigames/framework/MinigameInstance.h"
#include "minigames/framework/MinigameManager.h"

class Text;

namespace TargetHit {

class MagnetController;

class TargetHitMinigameInstance : public MinigameInstance {
public:
    Ref<MagnetController> _magnetController;  ///< The invulnerability booster; may be empty.

    TypeList GetTypes() const override { return OwnTypeAnd<MinigameInstance>(); }
    std::string MinigameKey() const override { return MinigameManager::MinigameName_TargetHit_Key; }
    void OnInitGame() override {}
    void OnRulesStart() override {}
    void OnStartGame() override {}
    void OnFinishGame() override {}
    void OnInvulnerabilityToggle(bool isOn, float duration) override;
    void OnPauseGame() override;
    void OnContinueGame() override;
    void OnUpdateSoundState(MinigameStates) override {}
};

class TargetHitMinigameManager : public MinigameManager {};

class TargetHitHUD : public MinigameHUD {};

/// Writes the play object's score into a label.
class TargetHitScoreLabel : public Component, public IDependency {
public:
    Ref<Text> scoresLabel;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};

}  // namespace TargetHit
