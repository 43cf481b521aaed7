/// The city's HUD: the shared one, under a name of its own.
#pragma once

#include "minigames/framework/MinigameHUD.h"

namespace CitySmash {

class CitySmashHUD : public MinigameHUD {};

}  // namespace CitySmash
