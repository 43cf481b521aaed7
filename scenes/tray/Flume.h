/// The wooden flume that the flock slides down.
#pragma once

#include "engine/graphics/Model.h"
#include "minigames/tray/ChunkKinds.h"

namespace TrayGame {

/// One chunk of it. A connector is a basin, so that a tail has room to swing across.
Model FlumeModel(ChunkTypes type);
/// Arrows on the water, from the origin on.
Model RapidsModel(float length);

}  // namespace TrayGame
