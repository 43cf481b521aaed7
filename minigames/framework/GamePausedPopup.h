/// Offers to go on or to quit while the run is paused.
#pragma once

#include "minigames/framework/RunStatePopup.h"

class GamePausedPopup : public RunStatePopup {
public:
    GamePausedPopup() : RunStatePopup(MinigameStates::Pause) {}

    // The scene binds its two buttons to these.
    void OnContinuePressed();
    void OnQuitPressed();

    void HidePopup() override;

private:
    void OnOwnStateEntered() override;
};
