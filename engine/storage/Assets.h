/// The files that ship with the game.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/reactive/Property.h"

namespace Assets {
/// The folder of the running program, where the build also puts what it generates.
const std::filesystem::path& ProgramFolder();
/// The folder that holds assets/ and the rendered sounds/: beside the program in the build, the data folder of the
/// installed tree once installed, or another that the environment variable ZAVRIK_FILES names, such as a copy with a
/// damaged file.
std::filesystem::path ShippedFolder();
/// Where a file of assets/ lies.
std::filesystem::path Path(const std::string& name);
/// Throws when the file cannot be read.
std::string Read(const std::string& name);
/// The names of the files in a folder and below it that end in `extension`, sorted, as Read takes them.
std::vector<std::string> List(const std::string& folder, const std::string& extension);

/// Says that a shipped file that the game cannot do without is missing or damaged; the caller then logs or throws
/// as it would. A picture or a sound is not such a file: without one the game plays on.
void ReportDamaged(const std::string& name);
/// The first file so reported, or empty. It replays, so that whoever comes to tell the player hears of it.
const Property<std::string>& FirstDamaged();
}  // namespace Assets
