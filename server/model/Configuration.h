/// The game's configuration, with its booster lookups.
#pragma once

#include "server/model/ConfigurationFields.h"

namespace Lobby::Model::Generated {

/// Each lookup gives its matches in list order.
struct Configuration : ConfigurationFields {
    std::vector<BoosterPtr> GetBoostersByTier(int tier) const;
    std::vector<BoosterPtr> GetBoosterByBoosterName(std::string_view boosterName) const;

    /// Compares with the booster's `Name`.
    std::vector<BoosterPtr> GetBoosterByName(std::string_view boosterName) const;
};

}  // namespace Lobby::Model::Generated
