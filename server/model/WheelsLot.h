/// One lot of a prize wheel.
#pragma once

#include "server/model/WheelsLotFields.h"

namespace Lobby::Model::Generated {

struct WheelsLot : WheelsLotFields {
    /// Brings the material to the spelling of booster names.
    void OnSerialized();
};

}  // namespace Lobby::Model::Generated
