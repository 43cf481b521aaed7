/// What the player's rays take for ground.
#pragma once

#include "engine/physics/Physics.h"

namespace TrayGame {

inline constexpr int GroundLayer = 9;
inline constexpr LayerMask GroundMask = Physics::MaskOf(GroundLayer);

}  // namespace TrayGame
