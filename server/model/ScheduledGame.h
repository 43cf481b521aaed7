/// The minigame that is played on a date.
#pragma once

#include "server/model/ScheduledGameFields.h"

namespace Lobby::Model::Generated {

struct ScheduledGame : ScheduledGameFields {
    ScheduledGame() = default;
    ScheduledGame(int pId, MinigamePtr pMinigame, std::optional<DateTime> pScheduledData)
        : ScheduledGameFields{.Id = pId, .Minigame = std::move(pMinigame), .ScheduledDate = pScheduledData} {}
};

}  // namespace Lobby::Model::Generated
