/*
 * Chooses the proof that pays for a run: a challenge uses the hash set on the arguments, other
 * modes the training proof's, or none if it is absent.
 */
#include "minigames/framework/MinigameLaunchArgs.h"

#include <fmt/format.h>

std::optional<std::string> MinigameLaunchArgs::TicketHash() const {
    if (_mode == MinigameMode::Challenge) return _ticketHash;
    if (!TrainingTicketHash) return std::nullopt;
    return TrainingTicketHash->Hash;
}

std::string MinigameLaunchArgs::ToString() const {
    return fmt::format("MinigameName: Mode: {},ScheduledGameId: {},TrainingTicketHash: {}", EnumName(_mode),
                       _scheduledGameId, TrainingTicketHash ? "TrainingTicketHash" : "");
}
