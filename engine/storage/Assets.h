/// The files that ship with the game.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Assets {
/// The folder of the running program, where the build also puts what it generates.
const std::filesystem::path& ProgramFolder();
/// Where a file of assets/ lies.
std::filesystem::path Path(const std::string& name);
/// Throws when the file cannot be read.
std::string Read(const std::string& name);
/// The names of the files in a folder and below it that end in `extension`, sorted, as Read takes them.
std::vector<std::string> List(const std::string& folder, const std::string& extension);
}  // namespace Assets
