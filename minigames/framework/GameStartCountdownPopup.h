/// Counts down to play, at the start of a run and after each pause.
#pragma once

#include "minigames/framework/RunStatePopup.h"

class Text;

namespace Audio {
class SoundManager;
}

class GameStartCountdownPopup : public RunStatePopup {
public:
    float waitBeforeShow = 0.5f;  ///< Real seconds.
    Ref<Text> _countdownText;
    int _countdownSeconds = 3;

    GameStartCountdownPopup() : RunStatePopup(MinigameStates::Countdown) {}

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void HidePopup() override;

private:
    void OnGameStateChanged(MinigameStates runState) override;
    void OnOwnStateEntered() override { StartRoutine(CountDown()); }
    Routine CountDown();

    Ref<Audio::SoundManager> _soundManager;
};
