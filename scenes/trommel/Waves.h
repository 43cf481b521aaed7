/// The waves of stones and the generator's tuning.
#pragma once

#include <memory>

namespace TrommelGame {

struct ChunkGenaratorSettings;

std::shared_ptr<ChunkGenaratorSettings> WaveSettings();

}  // namespace TrommelGame
