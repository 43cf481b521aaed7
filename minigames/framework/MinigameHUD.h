/// The base of every minigame's HUD: it is up during play, and carries the pause button.
#pragma once

#include "app/wiring/Dependency.h"
#include "minigames/framework/MinigameStates.h"
#include "ui/popups/GUIPopup.h"

class Button;

namespace MinigameCommons {

class MinigameInstance;
class MinigameManager;

class MinigameHUD : public GUIPopup, public IDependency {
public:
    Ref<Button> pauseButton;  ///< The scene binds it to PauseMinigame.

    void PauseMinigame();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    virtual void OnGameStateChanged(MinigameStates gameStates);

    Ref<MinigameInstance> _minigameInstance;
    Ref<MinigameManager> _minigameManager;

private:
    /// False while the animation is between its states, where it cannot turn round smoothly.
    bool TryToShow(bool shown);

    Subscription _pendingShow;
};

}  // namespace MinigameCommons

using MinigameCommons::MinigameHUD;
