/// Reads the waves of stones and the generator's tuning that a designer tunes in trommel/waves.json.
#pragma once

#include <memory>
#include <string>

class Table;

namespace TrommelGame {

struct ChunkGenaratorSettings;

std::shared_ptr<ChunkGenaratorSettings> WaveSettings(const std::string& assetName = "trommel/waves.json");
/// Throws a TableError for a slip in the table.
std::shared_ptr<ChunkGenaratorSettings> WaveSettings(const Table& table);

}  // namespace TrommelGame
