/// The kind of ticket that pays for a run: a ticket in a challenge, a training ticket in any other mode.
#pragma once

#include "lobby/controllers/Names.h"
#include "minigames/framework/MinigameStates.h"

namespace RunTickets {

int Count(const Lobby::Controller::UserController& player, MinigameMode mode);

}  // namespace RunTickets
