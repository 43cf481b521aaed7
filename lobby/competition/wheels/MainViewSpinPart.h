/// The Spin page: the prize wheels, and a way back to the game that led here.
#pragma once

#include "lobby/screens/main/MainUIViewPart.h"
#include "ui/popups/LobbyInterfaces.h"

class Button;
class PremiumRouletteWheel;
class ResourceSpendViewController;

class MainViewSpinPart : public MainUIViewPart, public ISpinWheelScreen {
public:
    /// A result popup hands it to the lobby's container.
    struct DIParams : Tracked {
        std::string RouletteType;
        int ScheduledGameId = 0;
    };

    Ref<Button> _returnToMinigameButton;
    Ref<PremiumRouletteWheel> _premiumWheel;  ///< None is the first below the root.
    Ref<SceneObject> _premiumRouletteRoot;

    /// Hides the premium wheel while a popup stands over the page. Popups may stand over each other, so each hiding is
    /// undone by one showing, and the last brings back whichever wheel was there before the first.
    void ShowWheel(bool show) override;
    void OnReturnToMinigameClick();

    void OnAppeared() override;
    void OnDisabled() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<DIParams> _diParams;
    Ref<ResourceSpendViewController> _resourceSpendViewController;
    int _wheelHiders = 0;  ///< Popups shown over the page that have hidden the premium wheel and not shown it yet.
    bool _premiumWheelWasShown = false;
};
