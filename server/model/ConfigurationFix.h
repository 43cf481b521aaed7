/// Brings the keys of the server's configuration to one spelling, so that they can be compared.
#pragma once

#include <string>
#include <string_view>

namespace Lobby::Model::Generated {

namespace ConfigurationFix {

/// "city_smash", "CITY_SMASH" and "citySmash" all become "CitySmash".
std::string UnderscoreToCamelCase(std::string_view name);

}  // namespace ConfigurationFix

}  // namespace Lobby::Model::Generated
