/// Whole files, read and written without ever leaving half of one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {
/// The persistent data folder.
const std::filesystem::path& DataFolder();

std::optional<std::string> Read(const std::filesystem::path& path);

enum class Access { Everyone, OwnerOnly };
/// Makes the folders, writes a draft beside `path` and renames it over. The draft is always a new file, never a link
/// nor one that was there before. After a failure or a kill, the old file is still whole.
/// Safe on any thread.
[[nodiscard]] bool Write(const std::filesystem::path& path, std::string_view content, Access access = Access::Everyone);
/// Removes the drafts that writes cut off by a kill left in the folder and the folders in it. Call it before anything
/// writes there.
void RemoveDrafts(const std::filesystem::path& folder);
}  // namespace Files
