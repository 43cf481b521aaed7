/*
 * Hands the player's choice to the run controller; the button handlers do not hide the popup
 * themselves.
 */
#include "minigames/framework/GamePausedPopup.h"

#include "minigames/framework/MinigameManager.h"

namespace {

constexpr float ShowDelaySeconds = 0.5f;

}  // namespace

void GamePausedPopup::OnContinuePressed() { _minigameManager->OnUnpauseGame(); }

void GamePausedPopup::OnQuitPressed() { _minigameManager->FinishGame(); }

void GamePausedPopup::HidePopup() {
    // Routines are stopped first, so that none still waiting goes on after the hide.
    StopAllRoutines();
    RunStatePopup::HidePopup();
}

void GamePausedPopup::OnOwnStateEntered() { ShowPopup(ShowDelaySeconds); }
