/// The files that ship with the game.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Assets {
/// Where the files that ship with the program lie: beside it in the build, where it also puts what it generates; in
/// the data folder of the installed tree once installed.
const std::filesystem::path& ShippedFolder();
/// Where a file of assets/ lies.
std::filesystem::path Path(const std::string& name);
/// Throws when the file cannot be read.
std::string Read(const std::string& name);
/// The names of the files in a folder and below it that end in `extension`, sorted, as Read takes them.
std::vector<std::string> List(const std::string& folder, const std::string& extension);
}  // namespace Assets
