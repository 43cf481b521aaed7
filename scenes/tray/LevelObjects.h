/// The templates of everything that stands on the tray's course.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace TrayGame {

class LevelObjectBase;

/// Seconds from a roller's start until it lies in the flume.
inline constexpr float RollerFallSeconds = 1.2f;

/// One for each of LevelObjectTypes.
std::vector<Ref<LevelObjectBase>> LevelObjectTemplates();

}  // namespace TrayGame
