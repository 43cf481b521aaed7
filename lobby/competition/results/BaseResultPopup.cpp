/*
 * Shows the score of a finished minigame, counts it up, keeps the best score and offers another
 * run. When the minigame reaches its results, OnDisplay sets the buttons and passes the result to
 * OnResultChanged; TakeResult copies the scores out of it while the popup is still hidden.
 * ShowPopup then fixes the score to display and starts the count, which OnQuickShowButtonClicked
 * can cut short. _bestScore stays at the earlier best while the popup is open, and StoreBestScore
 * writes a new one to the settings alone.
 */
#include "lobby/competition/results/BaseResultPopup.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/competition/results/RunTickets.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/RateUsBehaviour.h"
#include "lobby/controllers/ResourceSpendViewController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/SwitchMainViewStatesBar.h"
#include "lobby/screens/tips/FtueAnalyticsEvent.h"
#include "minigames/framework/MinigameManager.h"
#include "ui/tweens/MBTweenAnimation.h"

namespace {
/// One for all minigames and both modes.
constexpr auto HighScoreKey = "HighScore";
// In seconds, as it is compared with the game time left.
constexpr int LeastTimeForAnotherRun = MinigameManager::MAX_TIME_LEFT_TO_SHOW_CONTINUE;
}  // namespace

void BaseResultPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _resourceSpendViewController = container.GetService<ResourceSpendViewController>();
    _gameFlowController = container.GetService<Lobby::Controller::GameFlowController>();
    _userController = container.GetService<Lobby::Controller::UserController>();
    _soundManager = container.GetService<SoundManager>();
    _analyticsAdapter = container.GetService<Analytics::AnalyticsAggregator>();
    _minigameManager = container.GetService<IMinigameManager>();
    // Read before the subscriptions below, because ShowCorrectButtonFlow moves the button and the
    // designed position would be lost.
    if (_closeButton) _mainMenuOriginalXPos = _closeButton->Object().LocalPosition().x;

    if (_minigameManager) {
        _minigameManager->MinigameState()
            .First([this](MinigameStates state) { return state == MinigameStates::Results && Result(); })
            .Subscribe([this] { OnDisplay(); })
            .AddTo(lifetime);
        // Another run needs more than the least time as well as the flag, so with exactly that
        // many seconds left the button is hidden.
        _minigameManager->IsGameTimeLeft()
            .Subscribe([this](bool timeLeft) {
                ShowCorrectButtonFlow(timeLeft &&
                                      _minigameManager->GameTimeSecondsLeft().Value() > LeastTimeForAnotherRun);
            })
            .AddTo(lifetime);
    }

    // This button and the play-again button are used without a check and have to be set; the close
    // and see-results buttons may be missing.
    _quickShowButton->Object().SetActive(true);
    _quickShowButton->onClick.Subscribe([this] { OnQuickShowButtonClicked(); }).AddTo(lifetime);
    _playAgainButton->onClick.Subscribe([this] { OnPlayAgainButtonClick(); }).AddTo(lifetime);
    for (const auto& button : {_closeButton, _seeResultsButton}) {
        if (button) button->onClick.Subscribe([this] { OnCloseClicked(); }).AddTo(lifetime);
    }
    if (_raycastBlocker) _raycastBlocker->SetActive(false);
}

// Closing in the middle of a count still stores a new best score and ends the looping sound.
void BaseResultPopup::Dispose() { StopCounting(); }

void BaseResultPopup::ShowPopup() {
    _playAgainBtnClicked = false;
    if (_minigameManager) WatchGameTime();
    if (_doubleDownAnimation) _doubleDownAnimation->SetBeginStateImmediately();
    // A stored best takes the place of the one that came with the result. With nothing stored the
    // result's own value stays.
    if (const int stored = StoredSettings::GetInt(HighScoreKey); stored > 0) _bestScore = stored;
    ShowNumber(_bestScoreText, _bestScore);
    GUIPopup::ShowPopup();

    // Set before the routine starts, since TallyCo and StoreBestScore both compare with it.
    _displayedActualScore = DisplayedScore();
    SetPlayOrDoubledownButtonText();
    _scoreAnimCorrDisposable = RunRoutine(ScoreAnimCorr());
    if (_soundManager) _soundManager->PlaySound(SoundsEnum::minigame_win_jingle);
    if (_analyticsAdapter) ResultEvent(AnalyticsConsts::MINIGAME_RESULTS_APPEAR, AnalyticsConsts::TRAINING).Send();
    // Result() gives null without a minigame manager, so inside this branch the manager can be
    // used unchecked.
    if (const auto result = Result()) {
        MainEventHandler::AddToEventStream(Ftue::FtueAnalyticsGameData(
            result->Mode(), _minigameManager->MinigameKey(), _currentScore, _minigameManager->GameTimeSeconds(),
            Ftue::FtueAnalyticsEvent::AnalyticsEvent::FirstArcadeGame));
    }
}

void BaseResultPopup::OnQuickShowButtonClicked() {
    _quickShowButton->Object().SetActive(false);
    // The count has to stop first, or its next frame would write over the final numbers set below.
    StopCounting();
    showHideAnimation->SetEndStateImmediately();
    ShowNumber(_currentScoreText, _displayedActualScore);
    // With an earlier best of 500, a score of 620 shows 620 and a score of 300 shows 500.
    ShowNumber(_bestScoreText, std::max(_bestScore, _displayedActualScore));
}

void BaseResultPopup::OnCloseClicked() {
    const auto result = Result();
    const bool challenge = result && result->Mode() == MinigameMode::Challenge;
    if (_analyticsAdapter) {
        ResultEvent(AnalyticsConsts::MINIGAME_RESULTS_CLOSED,
                    challenge ? AnalyticsConsts::TICKET : AnalyticsConsts::TRAINING)
            .Send();
    }
    ReturnToLobby(PartTypes::Game);
}

void BaseResultPopup::ReturnToLobby(PartTypes part, Services further) {
    if (!_gameFlowController) return;
    const auto start = std::make_shared<SwitchMainViewStatesBar::DIParams>();
    start->InitialPart = part;
    // The page to open goes in front of whatever services the caller passes along.
    further.insert(further.begin(), start);
    _gameFlowController->ReturnToLobby(std::move(further), false);
}

// Waits a single frame and leaves the numbers as they are; the counting itself is in TallyCo.
Routine BaseResultPopup::ScoreAnimCorr() { co_await NextFrame(); }

bool BaseResultPopup::TakeResult(const std::shared_ptr<IMinigameResult>& result, MinigameMode mode) {
    // Refuses a missing result, one of the other mode, and any that comes while the popup is not
    // hidden, so the scores can't change under a running count.
    if (!result || State().Value() != PopupState::Hided || result->Mode() != mode) return false;
    _currentScore = result->TokensCollected();
    _bestScore = result->TokensBest();
    ShowNumber(_currentScoreText, 0);
    ShowNumber(_bestScoreText, _bestScore);
    return true;
}

// Counts the score label from startingValue to endScore over tallyTime seconds, one step a frame.
// From 0 to 200 in 2 seconds, the label shows 50 after half a second. The best-score label climbs
// along once the value passes the earlier best. A tallyTime of 0 or less skips the loop and goes
// straight to the end value.
Routine BaseResultPopup::TallyCo(int startingValue, float tallyTime, int endScore) {
    if (_soundManager) _soundManager->PlaySound(SoundsEnum::trommel_result_score_counting, PlayModes::Loop);
    for (float elapsed = 0; elapsed < tallyTime;) {
        // Unscaled time keeps the count running at its own pace when the game's time is slowed or
        // stopped.
        elapsed += Time::UnscaledDelta();
        const double value = std::lerp<double>(startingValue, endScore, Clamp01(elapsed / tallyTime));
        ShowNumber(_currentScoreText, value);
        if (value > _bestScore) ShowNumber(_bestScoreText, value);
        OnTallyLoop(static_cast<float>(value));
        co_await NextFrame();
    }
    // Repeated with the exact end score, so that the last call and the label don't depend on frame
    // times.
    OnTallyLoop(static_cast<float>(endScore));
    ShowNumber(_currentScoreText, endScore);
    // A count that ends at a subtotal stores nothing; the best score is written when the full
    // displayed score is reached.
    if (endScore == _displayedActualScore) StoreBestScore();
    if (_soundManager) _soundManager->StopSound(SoundsEnum::trommel_result_score_counting);
}

void BaseResultPopup::ShowBestHighScore() {
    // Equalling the best is not enough: the rating prompt's counter goes up for a higher score
    // alone.
    if (_displayedActualScore <= _bestScore) return;
    ShowNumber(_bestScoreText, _displayedActualScore);
    if (const auto prompt = RatingPrompt::Instance()) prompt->IncrementCustomCounter();
}

Analytics::AnalyticsAggregator::AnalyticsIntermediateEvent BaseResultPopup::ResultEvent(const char* name,
                                                                                        const char* token) const {
    // The caller checks _analyticsAdapter beforehand and sends the returned event itself, after
    // adding any further parameters.
    return _analyticsAdapter->GetEvent(name)
        .AddParam(AnalyticsConsts::MINIGAME_NAME, _minigameManager ? _minigameManager->MinigameName() : "")
        .AddParam(AnalyticsConsts::TOKEN_FIELD, token)
        .AddParam(AnalyticsConsts::MINIGAME_SCORE, _currentScore);
}

void BaseResultPopup::ShowNumber(const Ref<Text>& label, double value) {
    // Rounds to the nearest whole number, halves away from zero: 49.5 shows as 50.
    label->SetText(std::to_string(std::llround(value)));
}

void BaseResultPopup::OnDisplay() {
    ShowCorrectButtonFlow(_minigameManager->IsGameTimeLeft().Value());
    OnResultChanged(Result());
}

void BaseResultPopup::ShowCorrectButtonFlow(bool isShowPlayAgain) {
    // Time alone doesn't bring the button up: the user also needs a ticket for the mode just
    // played.
    const bool visible = isShowPlayAgain && UserHasTicket();
    _playAgainButton->Object().SetActive(visible);
    if (_seeResultsButton) _seeResultsButton->Object().SetActive(false);
    if (!_closeButton) return;
    SceneObject& mainMenu = _closeButton->Object();
    // Without the play-again button beside it, the close button moves to x 0; otherwise it returns
    // to its designed place.
    mainMenu.SetLocalPosition({visible ? _mainMenuOriginalXPos : 0, mainMenu.LocalPosition().y, 0});
}

bool BaseResultPopup::UserHasTicket() const {
    return _userController && Result() && RunTickets::Count(*_userController, Result()->Mode()) > 0;
}

void BaseResultPopup::SetPlayOrDoubledownButtonText() {
    if (_doubleDownOrPlayAgainText) _doubleDownOrPlayAgainText->SetText(TextProvider::Translate("GC_button_playagain"));
}

void BaseResultPopup::WatchGameTime() {
    const auto timeIsShort = [this] {
        return _minigameManager && _minigameManager->GameTimeSecondsLeft().Value() < LeastTimeForAnotherRun;
    };
    // Checks every frame and fires once, taking the play-again button away when the time runs
    // short while the popup is open.
    _timecheckListener = EveryFrame().First(timeIsShort).Subscribe([this] { ShowCorrectButtonFlow(false); });
}

void BaseResultPopup::StopCounting() {
    if (!_scoreAnimCorrDisposable) return;
    // Disposing cuts the routine off before its last lines, so the sound is stopped and the best
    // score stored here in its place.
    _scoreAnimCorrDisposable.Dispose();
    if (_soundManager) _soundManager->StopSound(SoundsEnum::trommel_result_score_counting);
    StoreBestScore();
}

void BaseResultPopup::StoreBestScore() {
    // A score equal to the stored one returns here, so a second call for the same run neither
    // writes nor invokes onNewBest again.
    if (_displayedActualScore <= StoredSettings::GetInt(HighScoreKey)) return;
    StoredSettings::SetInt(HighScoreKey, _displayedActualScore);
    onNewBest.Invoke();
}

std::shared_ptr<IMinigameResult> BaseResultPopup::Result() const {
    return _minigameManager ? _minigameManager->MinigameResults().Value() : nullptr;
}
