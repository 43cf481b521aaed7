/*
 * Looks up a layer's number by name in the runner scene's physics settings.
 */
#include "minigames/runner/RunnerLayers.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"

namespace Zavrik {

int LayerOf(const std::string& name) { return ScenePhysicsSettings::NameToLayer(SceneNames::ZavrikSceneName, name); }

}  // namespace Zavrik
