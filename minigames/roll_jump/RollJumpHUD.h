/// The roll-jump HUD: the shared one, under the game's own name.
#pragma once

#include "minigames/framework/MinigameHUD.h"

namespace RollJumpGame {

class RollJumpHUD : public MinigameHUD {};

}  // namespace RollJumpGame
