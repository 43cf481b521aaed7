/*
 * Runs the countdown as a routine on real time, then hides the popup and tells the run controller
 * that it has closed.
 */
#include "minigames/framework/GameStartCountdownPopup.h"

#include "app/audio/SoundManager.h"
#include "engine/ui/Text.h"
#include "minigames/framework/MinigameManager.h"

void GameStartCountdownPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _soundManager = container.GetService<SoundManager>();
    RunStatePopup::DependencyInitialize(container, lifetime);
}

void GameStartCountdownPopup::HidePopup() {
    StopAllRoutines();
    RunStatePopup::HidePopup();
    if (IsRunUnderWay()) _minigameManager->GameCountDownClosed();
}

void GameStartCountdownPopup::OnGameStateChanged(MinigameStates runState) {
    // While the component is inactive or disabled, state changes are ignored, so no countdown
    // starts.
    if (IsActiveAndEnabled()) RunStatePopup::OnGameStateChanged(runState);
}

Routine GameStartCountdownPopup::CountDown() {
    co_await RealSeconds(waitBeforeShow);
    ShowPopup();
    // With the defaults it shows 3, 2, 1 for a second each, which makes 3.5 real seconds with the
    // wait. A count of 0 skips straight to the hide.
    for (int secondsLeft = _countdownSeconds; secondsLeft > 0; --secondsLeft) {
        _countdownText->SetText(std::to_string(secondsLeft));
        if (_soundManager) _soundManager->PlaySound(SoundsEnum::farm_gold_count);
        co_await RealSeconds(1);
    }
    // This has to stay the last step, because `HidePopup` stops all routines, this one included.
    HidePopup();
}
