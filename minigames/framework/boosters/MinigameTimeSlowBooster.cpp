/*
 * Runs a routine through the active phase that sets the pace from the curve on each frame. The
 * pace is shared by the whole game, so cooldown, forced cooldown, reset and disposal all go
 * through RestoreTime.
 */
#include "minigames/framework/boosters/MinigameTimeSlowBooster.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"

namespace {
constexpr float NormalPhysicsStep = 0.02f;
}

void MinigameTimeSlowBooster::StateTriggered() {
    MinigameBoosterActor::StateTriggered();
    PlaySound(SoundsEnum::shared_powerup_powerupTimeIn);
}

void MinigameTimeSlowBooster::StateActive() {
    MinigameBoosterActor::StateActive();
    // The phase can be entered again after a pause. The new routine reads `_durationLeft`, so it
    // picks up the curve where the phase stands.
    timeSlowCorr.Stop();
    timeSlowCorr = StartRoutine(SlowTime());
}

void MinigameTimeSlowBooster::StatePause() {
    MinigameBoosterActor::StatePause();
    // Only the updates stop here; this code leaves the pace at its last value.
    timeSlowCorr.Stop();
}

void MinigameTimeSlowBooster::StateCooldown() {
    RestoreTime();
    MinigameBoosterActor::StateCooldown();
}

void MinigameTimeSlowBooster::ForceChangeActiveStateToCooldown() {
    MinigameBoosterActor::ForceChangeActiveStateToCooldown();
    RestoreTime();
}

void MinigameTimeSlowBooster::ForceStateReadyOnContinue() {
    RestoreTime();
    MinigameBoosterActor::ForceStateReadyOnContinue();
}

void MinigameTimeSlowBooster::Dispose() {
    RestoreTime();
    MinigameBoosterActor::Dispose();
}

Routine MinigameTimeSlowBooster::SlowTime() {
    while (_durationLeft > 0) {
        // With a duration of 8 and 6 left, the curve is read at 0.25.
        if (IsActiveTimeRunning()) SetPace(slowAffection.Evaluate(Clamp01(1 - _durationLeft / Duration())));
        co_await NextFrame();
    }
}

void MinigameTimeSlowBooster::RestoreTime() {
    timeSlowCorr.Stop();
    SetPace(1);
}

void MinigameTimeSlowBooster::SetPace(float timeScale) const {
    Time::SetScale(timeScale);
    if (_soundManager) _soundManager->SetSoundPitch(timeScale);
    // The step shrinks with the scale, so physics runs as often per real second as before: at 0.5
    // it is 0.01.
    Time::SetPhysicsStep(timeScale * NormalPhysicsStep);
}
