/*
 * Rewrites the material in place, so "golden_gift" becomes "GoldenGift".
 */
#include "server/model/WheelsLot.h"

#include "server/model/ConfigurationFix.h"

namespace Lobby::Model::Generated {

void WheelsLot::OnSerialized() { Material = ConfigurationFix::UnderscoreToCamelCase(Material); }

}  // namespace Lobby::Model::Generated
