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

    void ShowWheel(bool show) override;
    void OnReturnToMinigameClick();

    void OnAppeared() override;
    void OnDisabled() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<DIParams> _diParams;
    Ref<ResourceSpendViewController> _resourceSpendViewController;
};
