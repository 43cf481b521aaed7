/// Makes the tray's chunk templates from their table.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

class SceneObject;
class Table;

namespace TrayGame {

/// Each may be dressed in any of `environments`. `speed` is the player's, by which rollers are timed.
/// Throws a TableError for a chunk that is misspelt, or has hazards too close together to be jumped.
std::vector<Ref<SceneObject>> ChunkTemplates(const Table& chunks, const std::vector<std::string>& environments,
                                             float speed);

}  // namespace TrayGame
