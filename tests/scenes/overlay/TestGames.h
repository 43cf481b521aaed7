/// Small stand-ins for a game and its run controller, for testing the overlay without a real minigame.
#pragma once

#include "minigames/framework/MinigameInstance.h"
#include "minigames/framework/MinigameManager.h"

/// A game that does nothing by itself.
class IdleGame : public MinigameInstance {
public:
    std::string MinigameKey() const override { return "Zavrik"; }
    void OnContinueGame() override { OnResumeGame(); }
    void OnInitGame() override {}
    void OnRulesStart() override {}
    void OnStartGame() override {}
    void OnFinishGame() override {}
    void OnInvulnerabilityToggle(bool, float) override {}
    void OnUpdateSoundState(MinigameStates) override {}
};

/// A run that counts as a challenge, which the lobby alone can start.
class ChallengeRun : public MinigameManager {
public:
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override {
        MinigameManager::DependencyInitialize(container, lifetime);
        _mode.Set(MinigameMode::Challenge);
    }
};
