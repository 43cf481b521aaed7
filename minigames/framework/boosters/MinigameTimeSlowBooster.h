/// A booster that slows game time, the sound and the physics step along a curve.
#pragma once

#include "engine/animation/Curve.h"
#include "minigames/framework/MinigameBoosterActor.h"

class MinigameTimeSlowBooster : public MinigameBoosterActor {
public:
    /// The time scale over the elapsed share of the active phase. Keep it above 0: the phase runs in game time.
    Curve slowAffection = Curve::Constant(0.5f);

    void ForceChangeActiveStateToCooldown() override;
    void ForceStateReadyOnContinue() override;
    void Dispose() override;

protected:
    void StateTriggered() override;
    void StateActive() override;
    void StatePause() override;
    void StateCooldown() override;

private:
    Routine SlowTime();
    void RestoreTime();
    void SetPace(float timeScale) const;

    RoutineHandle timeSlowCorr;
};
