/*
 * Looks the ball's layer number up by name in the roll-jump scene on each call.
 */
#include "minigames/roll_jump/RollJumpLayers.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"

namespace RollJumpGame {

int PlayerLayer() { return ScenePhysicsSettings::NameToLayer(SceneNames::RollJumpSceneName, PlayerLayerName); }

}  // namespace RollJumpGame
