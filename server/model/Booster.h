/// The definition of one booster.
#pragma once

#include "server/model/BoosterFields.h"

namespace Lobby::Model::Generated {

struct Booster : BoosterFields {
    /// Brings the minigame key and both names to the spelling of the wallet's counts.
    void OnSerialized();
};

}  // namespace Lobby::Model::Generated
