/// Where a finished challenge run sends its score: the lobby's challenges, which bind themselves under this type.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "minigames/framework/MinigameLaunchArgs.h"

class IChallengeScores {
public:
    virtual ~IChallengeScores() = default;

    /// Sends the points with the proof that paid for the run, and tells the player if the server does not take them.
    virtual void SendRunScore(Ref<IMinigameLaunchArgs> launchArgs, std::string minigameKey, int points) = 0;
};
