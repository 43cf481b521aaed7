/*
 * Sets the run's score multiplier at the trigger and puts it back to 1 on each way out: the normal
 * cooldown, the forced one and the reset on a continue.
 */
#include "minigames/framework/boosters/MinigameDoubleScoreBooster.h"

#include "app/audio/SoundsEnum.h"
#include "minigames/framework/MinigameManager.h"

void MinigameDoubleScoreBooster::StateTriggered() {
    MinigameBoosterActor::StateTriggered();
    _minigameManager->SetScoreMultiplier(multipler);
    PlaySound(SoundsEnum::shared_powerup_powerupScoreIn);
}

void MinigameDoubleScoreBooster::StateCooldown() {
    _minigameManager->SetScoreMultiplier(1);
    MinigameBoosterActor::StateCooldown();
}

void MinigameDoubleScoreBooster::ForceChangeActiveStateToCooldown() {
    MinigameBoosterActor::ForceChangeActiveStateToCooldown();
    _minigameManager->SetScoreMultiplier(1);
}

void MinigameDoubleScoreBooster::ForceStateReadyOnContinue() {
    // Tested ahead of the base call, so that it sees the state from before the reset. With no
    // effect on, the multiplier is left alone.
    if (IsEffectOn()) _minigameManager->SetScoreMultiplier(1);
    MinigameBoosterActor::ForceStateReadyOnContinue();
}
