/*
 * Joins the capitalized words of a key and drops its underscores.
 */
#include "server/model/ConfigurationFix.h"

#include "app/text/StringHelper.h"
#include "engine/core/Strings.h"

namespace Lobby::Model::Generated {

using StringExtentions::Capitalize;

std::string ConfigurationFix::UnderscoreToCamelCase(std::string_view name) {
    // Returns early because lowering a key that has no underscore would lose its inner capitals:
    // "citySmash" would become "Citysmash".
    if (!Strings::Contains(name, "_")) return Capitalize(name);

    std::string joined;
    for (const std::string& piece : Strings::Split(name, '_')) joined += Capitalize(Strings::ToLower(piece));
    return joined;
}

}  // namespace Lobby::Model::Generated
