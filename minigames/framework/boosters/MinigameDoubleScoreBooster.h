/// A booster that multiplies every scored amount from its trigger to its cooldown.
#pragma once

#include "minigames/framework/MinigameBoosterActor.h"

class MinigameDoubleScoreBooster : public MinigameBoosterActor {
public:
    int multipler = 2;  ///< 1 to 10.

    void ForceChangeActiveStateToCooldown() override;
    void ForceStateReadyOnContinue() override;

protected:
    void StateTriggered() override;
    void StateCooldown() override;
};
