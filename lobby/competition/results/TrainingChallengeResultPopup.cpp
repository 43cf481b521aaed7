/*
 * Takes a training run from its result to the way out: an accepted result opens the popup, the
 * score counts up, and the player then plays again or goes to the prize wheel. ShowPopup puts the
 * tweens in their begin state, and either ScoreAnimCorr at its own pace or the quick-show click
 * brings them to their end state. DependencyInitialize has to run first, since the earned-spin
 * text, the restart and the wheel exit use what it fetches.
 */
#include "lobby/competition/results/TrainingChallengeResultPopup.h"

#include "app/Settings.h"
#include "app/audio/SoundManager.h"
#include "app/loading/LoadingManager.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/StringHelper.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/competition/wheels/MainViewSpinPart.h"
#include "lobby/controllers/GameFlowController.h"
#include "ui/tweens/MBTweenAnimation.h"

void TrainingChallengeResultPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    BaseResultPopup::DependencyInitialize(container, lifetime);
    _trainingTicketsCountBehaviour = container.GetService<TrainingTicketsCountBehaviour>();
    if (_minigameManager) _launchArgs = _minigameManager->LaunchArgs().As<MinigameLaunchArgs>();
    _loadingManager = container.GetService<LoadingManager>();
    _pointsPerSpin = _gameFlowController ? _gameFlowController->GetPointsForSpin() : 0;
    _goToPremiumRouletteButton->onClick.Subscribe([this] { OnGoToRouletteClick(); }).AddTo(lifetime);
}

void TrainingChallengeResultPopup::OnResultChanged(const std::shared_ptr<IMinigameResult>& result) {
    if (TakeResult(result, MinigameMode::Training)) ShowPopup();
}

void TrainingChallengeResultPopup::ShowPopup() {
    BaseResultPopup::ShowPopup();
    // Has to be set before its Anim is used below; ScoreAnimCorr and the quick-show click also
    // reach the roulette tween through this copy.
    _currentSettings = _premiumRouletteViewSettings;
    _moveScoreAnimation->SetBeginStateImmediately();
    SetSpinsEarnedText();
    _currentSettings.Anim->SetBeginStateImmediately();
    _confirmButtonShowAnimation->SetBeginStateImmediately();
}

void TrainingChallengeResultPopup::OnShown() {
    BaseResultPopup::OnShown();
    if (_trainingTicketsCountBehaviour) _trainingTicketsCountBehaviour->Object().SetActive(true);
}

Routine TrainingChallengeResultPopup::ScoreAnimCorr() {
    ShowNumber(_currentScoreText, 0);
    co_await RealSeconds(1);
    co_await TallyCo(0, _scoreAnimTime, _currentScore);
    ShowBestHighScore();
    co_await RealSeconds(1);
    // By now the count is over and there is nothing left to skip, so the button goes before the
    // closing tweens start.
    _quickShowButton->Object().SetActive(false);
    for (const auto& animation : {_confirmButtonShowAnimation, _moveScoreAnimation, _currentSettings.Anim})
        animation->SetEndState();
}

void TrainingChallengeResultPopup::OnQuickShowButtonClicked() {
    BaseResultPopup::OnQuickShowButtonClicked();
    _confirmButtonShowAnimation->SetEndStateImmediately();
    _moveScoreAnimation->SetEndStateImmediately();
    // Started only if it has not left its begin state, so a click after ScoreAnimCorr has set it
    // going does not start it again.
    if (_currentSettings.Anim->IsInBeginState()) _currentSettings.Anim->SetEndState();
    // OnShown does the same; doing it here too means the counter is on after the click, whichever
    // of the two comes first.
    if (_trainingTicketsCountBehaviour) _trainingTicketsCountBehaviour->Object().SetActive(true);
}

void TrainingChallengeResultPopup::OnPlayAgainButtonClick() {
    if (TakePlayAgainClick()) PlayAgain();
}

void TrainingChallengeResultPopup::PlayAgain() {
    const Ref<LoadingManager> loader = _loadingManager ? _loadingManager : FindComponent<LoadingManager>();
    if (!loader) return;

    const std::string& home = Settings::Current().homeScene;
    // Reloading the active scene needs both the lobby's services and the default home scene. In
    // any other case the home scene is loaded with the sound manager alone.
    if (_gameFlowController && home == SceneNames::DefaultSceneName) {
        // With the services, so that the next result still leads back to the lobby.
        loader->LoadScene(Scenes::ActiveName(), LoadingViewData::Instant(), _gameFlowController->GetDiParameters());
    } else {
        loader->LoadScene(home, LoadingViewData::Instant(), {_soundManager});
    }
}

void TrainingChallengeResultPopup::OnGoToRouletteClick() {
    // Without launch arguments or a ticket proof the type is an empty string, and the player is
    // still taken to the Spin page.
    const auto proof = _launchArgs ? _launchArgs->TrainingTicketHash : nullptr;
    const std::string rouletteType = proof ? proof->RouletteType : "";
    if (_analyticsAdapter) {
        ResultEvent(AnalyticsConsts::MINIGAME_RESULTS_2X_TAP, AnalyticsConsts::TRAINING)
            .AddParam(AnalyticsConsts::ROULETTE_TYPE, rouletteType)
            .Send();
    }
    const auto wheel = std::make_shared<MainViewSpinPart::DIParams>();
    wheel->RouletteType = rouletteType;
    // MainViewSpinPart reads this id and offers the way back to the game only when it is above 0.
    wheel->ScheduledGameId = _launchArgs ? _launchArgs->ScheduledGameId() : IMinigameLaunchArgs::NoScheduledGame;
    ReturnToLobby(PartTypes::Spin, {wheel});
}

void TrainingChallengeResultPopup::SetSpinsEarnedText() {
    if (!_spinsEarnedText) return;
    // Reaching the threshold exactly is enough: at 100 points per spin, a score of 99 leaves the
    // text empty and 100 fills it. The number shown is fixed at 1, so 250 also reads as one spin.
    const bool earned = _currentScore >= _pointsPerSpin;
    _spinsEarnedText->SetText(
        earned ? StringHelper::TranslateSafeFormat(LocalizationKeys::RESULT_SCREEN_EARNED_SPINS, 1) : "");
}
