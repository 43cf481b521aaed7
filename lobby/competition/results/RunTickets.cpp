/*
 * Picks one of the wallet's two counters by mode and reads its current value on each call.
 */
#include "lobby/competition/results/RunTickets.h"

#include "lobby/controllers/UserController.h"

int RunTickets::Count(const Lobby::Controller::UserController& player, MinigameMode mode) {
    const auto& wallet = player.Wallet();
    return (mode == MinigameMode::Challenge ? wallet.Ticket() : wallet.TrainingTicket()).Value();
}
