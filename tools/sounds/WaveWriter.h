/// Stores samples as a mono 16-bit WAV file.
#pragma once

#include <filesystem>

#include "tools/sounds/Recipe.h"

namespace sounds {

/// Makes the file's folder if need be. Throws when the file cannot be written.
void WriteWave(const std::filesystem::path& path, const Samples& samples);

}  // namespace sounds
