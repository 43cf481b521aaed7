/// The measures that the tray's course is built to. The water's surface is at y 0.
#pragma once

#include "engine/math/Math.h"

namespace TrayGame {

inline constexpr float ChunkLength = 160;
inline constexpr float FlumeWidth = 15;
/// The land that the flume stands on.
inline constexpr float LandHeight = -7;
inline constexpr float ItemRadius = 2.2f;
inline constexpr int ItemLayer = 8;

}  // namespace TrayGame
