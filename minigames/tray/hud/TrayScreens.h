/// The tray's small screen components.
#pragma once

#include "minigames/framework/MinigameHUD.h"

class MBTweenAnimation;
class Text;
namespace MinigameCommons {
class IMinigameManager;
}

namespace TrayGame {

class TrayHUD : public MinigameHUD {
public:
    Ref<Button> restartButton;  ///< May be empty.

    void Dispose() override;
};

/// Flashes round the screen when an attempt is lost.
class TrayDamageFrame : public Component, public IDependency {
public:
    Ref<MBTweenAnimation> showHideAnimation;

    void OnAttemptFailed();
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<MinigameCommons::IMinigameManager> _miniGameManager;
};

class UIManager : public Component, public IDependency, public ITypeProvider {
public:
    std::vector<Ref<SceneObject>> statesUI;

    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override {}
};

/// Shows the score as it stood when the menu came up.
class MainMenu : public Component, public IDependency {
public:
    Ref<Button> startButton;
    Ref<Text> scoresText;

    void OnScoreChanged(int score) { cachedScore = score; }
    void OnStartButtonPressed() {}

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;
    void OnEnable() override;

private:
    int cachedScore = 0;
};

/// Goes straight to the tray's scene, past the loading manager.
class GameSceneLoader : public Component {
public:
    void OnStart() override;
};

}  // namespace TrayGame
