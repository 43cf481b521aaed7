/*
 * Runs the tournament clock during a challenge run. DependancyStart puts the popup into its hidden
 * state and, in challenge mode, starts FeedTime, which measures the time to the period's end four
 * times a second and passes whole seconds to OnTimeChanged. That method decides when to show and
 * when to shake. The loop ends when the minigame reaches its results, and the clock is then put
 * away.
 */
#include "lobby/competition/prizes/DrellingTournamentsTimersPopup.h"

#include <cmath>

#include "app/audio/SoundManager.h"
#include "app/text/TextProvider.h"
#include "engine/time/Waits.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "minigames/framework/MinigameManager.h"

using Lobby::Controller::ChallengesController;
using Lobby::Controller::ServerTimeController;

void DrellingTournamentsTimersPopup::OnTimeChanged(int secondsRemaining) {
    if (showTime >= secondsRemaining && showHideAnimation && showHideAnimation->IsInBeginState()) ShowPopup();
    if (shakeTime >= secondsRemaining && shakeAnim && shakeAnim->IsInBeginState()) shakeAnim->SetEndState();
    if (timeText) timeText->SetText(TextProvider::ConvertTime(std::chrono::seconds(secondsRemaining)));
}

void DrellingTournamentsTimersPopup::Reset() {
    if (showHideAnimation) showHideAnimation->SetBeginStateImmediately();
    // The tweens have to be back at their begin state, since OnTimeChanged starts them from
    // nowhere else.
    if (shakeAnim) shakeAnim->SetBeginStateImmediately();
    state.Set(PopupState::Hided);
}

void DrellingTournamentsTimersPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    minigameManager = container.GetService<IMinigameManager>();
    _challengesController = container.GetService<ChallengesController>();
    _serverTimeController = container.GetService<ServerTimeController>();
    _soundManager = container.GetService<Audio::SoundManager>();
}

void DrellingTournamentsTimersPopup::DependancyStart() {
    Reset();
    const auto run = minigameManager.As<MinigameManager>();
    if (run && run->Mode().Value() == MinigameMode::Challenge) StartRoutine(FeedTime());
}

Routine DrellingTournamentsTimersPopup::FeedTime() {
    co_await NextFrame();
    // Without the services or a daily challenge the routine ends here and the popup stays hidden.
    if (!_challengesController || !_serverTimeController) co_return;
    const auto daily = _challengesController->GetChallengeController(true);
    if (!daily) co_return;
    // The period that the run's score goes to, even once the next one has begun.
    const DateTime end = daily->EndTime().Value();
    const auto run = minigameManager.As<MinigameManager>();
    bool isOver = false;
    while (run && run->MinigameState().Value() != MinigameStates::Results) {
        const double left = TotalSeconds(end - _serverTimeController->Now());
        // Rounding up keeps 0 for the moment the period is really over: 0.2 seconds left still
        // count as 1, and 3 seconds past the end give 0. With showTime at 300, 300.4 seconds count
        // as 301 and don't show the clock yet.
        const int seconds = std::max(0, static_cast<int>(std::ceil(left)));
        OnTimeChanged(seconds);
        // The loop goes on at 0 until the results come, so the flag keeps the sound from repeating
        // every quarter of a second.
        if (seconds == 0 && !isOver) {
            isOver = true;
            if (_soundManager) _soundManager->PlaySound(SoundsEnum::tournament_time_out);
        }
        co_await RealSeconds(0.25);
    }
    // The result popup takes the screen.
    if (IsVisible()) HidePopup();
    if (shakeAnim) shakeAnim->SetBeginStateImmediately();
}
