/// The physics layers of the drop-down scene. The game itself fixes 12, 15 and 16.
#pragma once

#include "engine/scene/Layers.h"
#include "minigames/drop_down/DropDownBall.h"

namespace DropDown {

inline constexpr int PlayerLayer = Layers::FirstFree;
inline constexpr int LoadTriggerLayer = PlayerLayer + 1;
inline constexpr int ShaftLayer = PlayerLayer + 2;
inline constexpr int SceneryLayer = PlayerLayer + 3;
inline constexpr int DangerLayer = DropDownBall::DangerLayer;
inline constexpr int PowerupLayer = DropDownBall::PowerupLayer;
inline constexpr int PointsLayer = DropDownBall::PointsLayer;

}  // namespace DropDown
