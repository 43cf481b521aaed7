/*
 * Looks a booster up in the wallet's list of counts and writes the value to the same place in the
 * change.
 */
#include "server/model/BalanceParamsExtensions.h"

#include "server/model/BalanceReactive.h"

namespace Lobby::Model::Generated {

bool BalanceParamsExtensions::SetBoosterCount(BalanceParams& par, std::string_view game, std::string_view name,
                                              int value) {
    const auto index = BalanceReactive::IndexOfCount(BalanceReactive::FormatBoosterName(game, name));
    // The index comes from `BalanceReactive::Counts`, so both lists must share one order.
    if (index) par.*BalanceParams::Counts[*index] = value;
    return index.has_value();
}

}  // namespace Lobby::Model::Generated
