/// Counts the minigames that a player who sees adverts has opened, and owns the scene's banner.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/controllers/Names.h"
#include "minigames/framework/IMinigameManager.h"

class MinigameAdsBanner : public Component, public IDependency {
public:
    static constexpr auto CurrentMinigamesCountParam = "current_minigames_count_param";

    /// No run has a banner.
    void ShowBanner() {}
    /// Loads a banner when play begins, and hides it for the results. For a policy to attach to the run's states.
    void OnMinigameStateChanged(MinigameStates state);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    Ref<IronSourceManager> _ironSourceManager;
    Lifetime _lifeTime;
    Ref<IMinigameManager> _minigameManager;
    bool _isBannerLoaded = false;
};
