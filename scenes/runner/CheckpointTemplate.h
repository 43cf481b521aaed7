/// The checkpoint: a chequered line, a spotlight, and the director who watches from beside the lane.
#pragma once

namespace Zavrik {

class Checkpoint;

Checkpoint& CheckpointTemplate();

}  // namespace Zavrik
