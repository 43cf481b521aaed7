/*
 * Rewrites three keys in place with `UnderscoreToCamelCase`, so "tray_game" becomes "TrayGame" and
 * can match the wallet's names.
 */
#include "server/model/Booster.h"

#include "server/model/ConfigurationFix.h"

namespace Lobby::Model::Generated {

void Booster::OnSerialized() {
    for (std::string* key : {&MinigameKey, &Name, &BoosterName}) *key = ConfigurationFix::UnderscoreToCamelCase(*key);
}

}  // namespace Lobby::Model::Generated
