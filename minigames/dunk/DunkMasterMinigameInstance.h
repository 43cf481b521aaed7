/// The dunk game's play object: it hands the run's states to the game controller, which does the work.
#pragma once

#include "minigames/framework/MinigameInstance.h"

namespace Dunk {

class GameController;

class DunkMasterMinigameInstance : public MinigameInstance {
public:
    Ref<GameController> _gameController;

    std::string MinigameKey() const override;
    void OnInitGame() override {}
    void OnRulesStart() override {}
    void OnStartGame() override {}
    void OnFinishGame() override;
    void OnInvulnerabilityToggle(bool isOn, float duration) override;
    void OnContinueGame() override;
    void OnUpdateSoundState(MinigameStates state) override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};

}  // namespace Dunk
