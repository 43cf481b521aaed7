/*
 * Counts down to the end of a challenge and moves through a row of looks as the remaining share
 * shrinks. SetTimerController picks the challenge, goes back to the first look and starts a
 * refresh every second; RefreshTimer then works out the time left from the server's clock. Both
 * share the index of the look on show, and one look is visible at a time.
 */
#include "lobby/competition/leaderboard/LeaderboardTimer.h"

#include "app/text/TextProvider.h"
#include "engine/time/Timers.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/ChallengeController.h"
#include "lobby/controllers/ServerTimeController.h"

using namespace Lobby::Controller;

void LeaderboardTimer::ChallengeTimer::SetActive(bool active) const {
    if (_timerContainer) _timerContainer->SetActive(active);
}

void LeaderboardTimer::ChallengeTimer::SetTimeText(const std::string& text) const {
    if (_timeCounter) _timeCounter->SetText(text);
}

void LeaderboardTimer::ChallengeTimer::SetTimeDescription(const std::string& text) const {
    if (_timeDescription) _timeDescription->SetText(text);
}

void LeaderboardTimer::SetTimerController(const Ref<ChallengeController>& controller) {
    if (_challengeTimers.empty()) return;
    _selectedChallengeController = controller;
    // The refresh for the former challenge ends first, so that a single one runs however often the
    // challenge changes.
    _timerDisposable->Dispose();
    _challengeTimers.at(_currentTimerIndex).SetActive(false);
    _currentTimerIndex = 0;
    _challengeTimers.front().SetActive(true);
    RefreshTimer();
    *_timerDisposable = Every(1, Clock::Real).Subscribe([self = Ref(*this)] {
        if (self) self->RefreshTimer();
    });
}

void LeaderboardTimer::RefreshTimer() {
    const Ref<ChallengeController> controller = _selectedChallengeController;
    if (!controller || !_serverTimeController || _challengeTimers.empty()) return;
    const TimeSpan remaining = controller->EndTime().Value() - _serverTimeController->Now();
    const float minutes = std::chrono::duration<float, std::ratio<60>>(remaining).count();
    // The duration is in minutes too, so 144 minutes left of 1440 give a share of 0.1. With a
    // threshold of 0.25 the next look takes over.
    const float share = minutes / static_cast<float>(controller->Challenge.Duration().Value());
    // One call moves on by one look at most. A challenge opened late, with several thresholds
    // already passed, reaches its look over the following seconds.
    if (share < _challengeTimers.at(_currentTimerIndex)._thresholdPercentage) {
        _challengeTimers.at(_currentTimerIndex).SetActive(false);
        _currentTimerIndex = (_currentTimerIndex + 1) % static_cast<int>(_challengeTimers.size());
        _challengeTimers.at(_currentTimerIndex).SetActive(true);
    }
    // The index is read again here, so the text goes to the look that has just taken over.
    _challengeTimers.at(_currentTimerIndex).SetTimeText(TextProvider::ConvertTime(remaining));
}

void LeaderboardTimer::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _serverTimeController = container.GetService<ServerTimeController>();
    const std::string description = TextProvider::Translate(_timeLeftDescriptionID);
    for (const ChallengeTimer& look : _challengeTimers) {
        look.SetTimeDescription(description);
        look.SetActive(false);
    }
}
