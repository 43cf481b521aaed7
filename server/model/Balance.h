/// The player's wallet, or what a reward adds to it.
#pragma once

#include <utility>

#include "server/model/BalanceFields.h"

namespace Lobby::Model::Generated {

struct Balance : BalanceFields {
    /// The JSON name of the count at `index` of `Counts`.
    static std::string_view NameOf(size_t index);

    /// The JSON name and the value of each count that is not 0, in field order.
    std::vector<std::pair<std::string, int>> GetNotEmptyPairs() const;

    /// One record for each count that is not 0, holding that count alone.
    std::vector<BalancePtr> ConvertToList() const;
};

}  // namespace Lobby::Model::Generated
