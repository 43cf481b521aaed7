#include "server/model/ConfigurationFix.h"

#include "engine/core/Strings.h"

namespace Lobby::Model::Generated {

std::string ConfigurationFix::UpperFirst(std::string_view text) {
    return Strings::ToUpper(Strings::Substring(text, 0, 1)) + Strings::Substring(text, 1);
}

std::string ConfigurationFix::UnderscoreToCamelCase(std::string_view name) {
    if (!Strings::Contains(name, "_")) return UpperFirst(name);

    std::string joined;
    for (const std::string& piece : Strings::Split(name, '_')) joined += UpperFirst(Strings::ToLower(piece));
    return joined;
}

}  // namespace Lobby::Model::Generated
