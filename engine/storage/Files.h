/// Whole files, read and written without ever leaving half of one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {
/// The persistent data folder.
const std::filesystem::path& DataFolder();

/// Larger than any file that the game reads, pictures and bundles included.
constexpr size_t LargestFile = size_t{256} << 20;

/// The content of the regular file at `path`; none when it is missing, is anything else (a folder, a pipe, a device),
/// cannot be read or holds more than `limit` bytes. Opening it never waits, not even for a pipe's writer.
std::optional<std::string> Read(const std::filesystem::path& path, size_t limit = LargestFile);
/// Whether anything lies at `path`, a link that leads nowhere included; false also when that cannot be told.
bool Occupied(const std::filesystem::path& path);

enum class Access { Everyone, OwnerOnly };
/// Makes the folders, writes a draft beside `path`, named like it with ".new" after, and renames it over. The draft is
/// always a new file, never a link nor one that was there before, such as the draft of a write that a kill cut off.
/// After a failure or a kill, the old file is still whole. Safe on any thread: writes of one file take turns.
[[nodiscard]] bool Write(const std::filesystem::path& path, std::string_view content, Access access = Access::Everyone);
}  // namespace Files
