/*
 * Connects the tray's screens to the minigame's events: the damage frame watches the attempts
 * left, and the menu stores each score as it arrives and writes it out when enabled. Subscriptions
 * end with the lifetime, while button listeners are removed in Dispose.
 */
#include "minigames/tray/hud/TrayScreens.h"

#include "app/SceneNames.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/tray/GameManager.h"
#include "ui/tweens/MBTweenAnimation.h"

namespace TrayGame {

void TrayHUD::Dispose() {
    MinigameHUD::Dispose();
    if (restartButton) restartButton->onClick.RemoveAllListeners();
}

void TrayDamageFrame::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _miniGameManager = container.GetService<MinigameCommons::IMinigameManager>();
    if (!_miniGameManager) return;
    // Pairwise needs two values, so the count present at the start causes no flash. A change from
    // 3 to 2 passes the filter; 2 to 3 does not.
    _miniGameManager->AttemptsLeft()
        .Pairwise()
        .Filter([](const auto& change) { return change.second < change.first; })
        .Subscribe([this] { OnAttemptFailed(); })
        .AddTo(lifetime);
}

void TrayDamageFrame::OnAttemptFailed() {
    // Jumps to the end state, so a loss during a flash starts it afresh.
    showHideAnimation->SetEndStateImmediately();
    showHideAnimation->SetBeginState();
    _miniGameManager->AnimationPlaying(showHideAnimation->TotalDuration());
}

void MainMenu::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    container.GetService<GameManager>()
        ->Score()
        .Subscribe([this](int score) { OnScoreChanged(score); })
        .AddTo(lifetime);
    startButton->onClick.AddListener(this, &MainMenu::OnStartButtonPressed);
}

// The text changes only here, so a score that arrives while the menu is up shows at the next
// enabling.
void MainMenu::OnEnable() { scoresText->SetText(std::to_string(cachedScore)); }

void MainMenu::Dispose() {
    if (startButton) startButton->onClick.RemoveAllListeners();
}

void GameSceneLoader::OnStart() { Scenes::Load(SceneNames::TrayGameSceneName); }

}  // namespace TrayGame
