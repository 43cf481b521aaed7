/// What a run's result popup needs of the lobby. Offline there is none.
#pragma once

#include <string>

#include "minigames/framework/MinigameStates.h"

class IResultLobby {
public:
    virtual ~IResultLobby() = default;

    /// Whether the player holds a ticket for a run of this mode.
    virtual bool HasTicket(MinigameMode mode) const = 0;
    virtual int GetPointsForSpin() const = 0;

    virtual void OnResultShown(MinigameMode mode, const std::string& minigameKey, int score, int gameTimeSeconds) = 0;
    virtual void OnNewBestScore() = 0;
    virtual void ShowTicketCounter(MinigameMode mode) = 0;

    virtual void PlayChallengeAgain(int scheduledGameId) = 0;
    virtual void ReturnToGamePart() = 0;
    virtual void ReturnToWheel(const std::string& rouletteType, int scheduledGameId) = 0;
};
