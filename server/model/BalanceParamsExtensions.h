/// Fills a wallet change by booster name.
#pragma once

#include "server/model/BalanceParams.h"

namespace Lobby::Model::Generated {

namespace BalanceParamsExtensions {

/// Sets the count that the game and the name stand for, as in "TrayGame" and "GoldenGift0". False when there is none.
bool SetBoosterCount(BalanceParams& par, std::string_view game, std::string_view name, int value);

}  // namespace BalanceParamsExtensions

}  // namespace Lobby::Model::Generated
