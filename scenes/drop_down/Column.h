/// The column of the drop-down scene: its pillar and platform templates, laid out from the tuning table.
#pragma once

#include <memory>

#include "minigames/drop_down/DropDownScoreTable.h"

class PoolableEffect;

namespace DropDown {

/// The sizes that the column, the ball and the camera agree on.
namespace ColumnSize {
inline constexpr int Segments = 8;  ///< Sectors of a platform; the first faces the camera.
inline constexpr float SegmentDegrees = 360.f / Segments;
inline constexpr float ShaftRadius = 0.8f;
inline constexpr float RingOuter = 3.1f;
inline constexpr float Slab = 0.45f;
/// The ball goes down along this line in front of the shaft, towards the camera.
inline constexpr float Orbit = 1.95f;
inline constexpr float BallRadius = 0.42f;
inline constexpr float PlatformSpacing = 4;
}  // namespace ColumnSize

/// Loads the table and builds every pillar that it names. The pickups' collect effect comes from the scene.
std::shared_ptr<DropDownScoreTable> BuildScoreTable(const Ref<PoolableEffect>& collectEffect);

}  // namespace DropDown
