/// The counts of several rewards, summed by JSON name.
#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace Lobby::Model::Generated {

struct AggregateBalance {
    OrderedMap<std::string, int> dictionaryBalance;
};

}  // namespace Lobby::Model::Generated
