/// The dunk game's HUD: the shared one, under a name of its own.
#pragma once

#include "minigames/framework/MinigameHUD.h"

namespace Dunk {

class DunkMasterHUD : public MinigameHUD {};

}  // namespace Dunk
