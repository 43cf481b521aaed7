/// The server's proofs that a spin or a ticket was spent, which a later request presents.
#pragma once

#include <string>

namespace Lobby::Controller {

struct RewardHash {
    RewardHash() = default;
    /// Stands for a proof of this type that the server did not send.
    explicit RewardHash(std::string type) : rewardType(std::move(type)), valid(false) {}

    std::string rewardType;
    bool valid = true;
    std::string Hash;
};

struct TrainingTicketHash : RewardHash {
    using RewardHash::RewardHash;

    std::string RouletteType;  ///< The wheel that it unlocks.
    std::string PeriodKey;
    bool IsFirstHash = false;  ///< No proof for this wheel was held when it arrived.
    std::string Status;
};

}  // namespace Lobby::Controller
