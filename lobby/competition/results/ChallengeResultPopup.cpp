/*
 * Ends a challenge run: the score counts up to its plain value, pauses, then climbs on to the
 * challenge value. OnResultChanged must fill in the scores and the weekly total before it opens
 * the popup, because the count reads them. ScoreAnimCorr and the quick-show button are two ways to
 * the same final picture, one slow and one at once.
 */
#include "lobby/competition/results/ChallengeResultPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/ResourceSpendViewController.h"
#include "minigames/framework/PlayerReinforcementMessageManager.h"
#include "ui/tweens/MBTweenAnimation.h"

void ChallengeResultPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    BaseResultPopup::DependencyInitialize(container, lifetime);
    _ticketsCountBehaviour = container.GetService<TicketsCountBehaviour>();
    _reinforcementMessageManager = container.GetService<PlayerReinforcementMessageManager>();
}

void ChallengeResultPopup::OnResultChanged(const std::shared_ptr<IMinigameResult>& result) {
    // A refused result must stop here, or its weekly total would replace the one on show.
    if (!TakeResult(result, MinigameMode::Challenge)) return;
    _weeklyTotalScore = result->TotalWeeklyTokens();
    // Shows the weekly total as it stood before this run.
    OnTallyLoop(0);
    if (_positiveReinforsmentLabel) {
        _positiveReinforsmentLabel->SetText(
            _reinforcementMessageManager ? _reinforcementMessageManager->GetMessage(_currentScore) : "");
    }
    ShowPopup();
}

void ChallengeResultPopup::ShowPopup() {
    BaseResultPopup::ShowPopup();
    // The buttons wait at their start until the count ends or is skipped.
    _buttonsShowAnimation->SetBeginStateImmediately();
}

void ChallengeResultPopup::OnShown() {
    BaseResultPopup::OnShown();
    if (_ticketsCountBehaviour) _ticketsCountBehaviour->Object().SetActive(true);
}

int ChallengeResultPopup::DisplayedScore() const { return MinigameCommons::ChallengeScore(_currentScore); }

// With a plain score of 50 and a challenge score of 100, the first tally runs 0 to 50 and the
// second 50 to 100.
Routine ChallengeResultPopup::ScoreAnimCorr() {
    co_await RealSeconds(1);
    co_await TallyCo(0, 1, _currentScore);
    co_await Seconds(_delayFromRegularScoreTo2XScoreStart);
    co_await TallyCo(_currentScore, 1, _displayedActualScore);
    ShowBestHighScore();
    co_await RealSeconds(1);
    _quickShowButton->Object().SetActive(false);
    _buttonsShowAnimation->SetEndState();
}

// Added as doubles, since a float loses whole numbers above 16777216.
void ChallengeResultPopup::OnTallyLoop(float value) { ShowNumber(_weeklyScoreText, double{value} + _weeklyTotalScore); }

void ChallengeResultPopup::OnQuickShowButtonClicked() {
    BaseResultPopup::OnQuickShowButtonClicked();
    ShowNumber(_weeklyScoreText, static_cast<double>(_weeklyTotalScore) + _displayedActualScore);
    _buttonsShowAnimation->SetEndStateImmediately();
    if (_ticketsCountBehaviour) _ticketsCountBehaviour->Object().SetActive(true);
}

void ChallengeResultPopup::OnPlayAgainButtonClick() {
    // The first press is used up here, so a double tap cannot ask for two tickets.
    if (!TakePlayAgainClick() || !_resourceSpendViewController) return;
    // Captures the flow controller, not the popup, so the callback does not depend on the popup
    // still existing. With a special offer on show the player stays.
    const auto onFail = [flow = _gameFlowController](bool isSpecialOfferShown) {
        if (flow && !isSpecialOfferShown) flow->ReturnToLobby();
    };
    _resourceSpendViewController->SpentTicketAndPlayMinigame(_minigameManager->LaunchArgs()->ScheduledGameId(),
                                                             "MiniGameEnd", {}, onFail, "play_again");
}
