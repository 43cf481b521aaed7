/*
 * Looks a layer name up in the dunk scene's physics settings, not the engine's list.
 */
#include "minigames/dunk/DunkLayers.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"

namespace Dunk::DunkLayers {

int Of(const char* name) { return ScenePhysicsSettings::NameToLayer(SceneNames::DunkMasterSceneName, name); }

}  // namespace Dunk::DunkLayers
