#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "engine/World.h"

namespace fs = std::filesystem;

namespace Files {
namespace {
constexpr std::string_view DraftEnding = ".new";

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(file) == 0;
}

/// A new file, never one that is there already nor the target of a link planted at its name, which the content would
/// otherwise reach and which the rename would then put in the file's place.
int CreateDraft(const std::string& draft, mode_t mode) {
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const int file = open(draft.c_str(), Flags, mode);
    if (file >= 0 || errno != EEXIST) return file;
    // A draft of a write that a kill cut off, in a thread of the same number; unlink takes a link, not its target.
    if (unlink(draft.c_str()) != 0) return -1;
    return open(draft.c_str(), Flags, mode);
}
}  // namespace

const fs::path& DataFolder() { return World::Current().Settings().dataFolder; }

std::optional<std::string> Read(const fs::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, error)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool Write(const fs::path& path, std::string_view content, Access access) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const std::string draft = path.string() + "." + std::to_string(gettid()) + std::string(DraftEnding);
    const int file = CreateDraft(draft, access == Access::OwnerOnly ? 0600 : 0644);
    if (file < 0) return false;
    const bool written = WriteAll(file, content);
    if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

void RemoveDrafts(const fs::path& folder) {
    std::error_code error, ignored;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        // The game's files lie no deeper than this, and a folder of the player's own may have been named instead.
        constexpr int DeepestFolder = 3;
        if (entry.depth() >= DeepestFolder) entry.disable_recursion_pending();
        // A draft is named after its file, the thread that wrote it and the ending: settings.json.4711.new
        std::string name = entry->path().filename().string();
        if (!name.ends_with(DraftEnding) || !entry->is_regular_file(ignored)) continue;
        name.resize(name.size() - DraftEnding.size());
        const std::size_t dot = name.rfind('.');
        const std::string_view thread = dot == std::string::npos ? "" : std::string_view(name).substr(dot + 1);
        if (dot > 0 && !thread.empty() && std::ranges::all_of(thread, [](char c) { return c >= '0' && c <= '9'; })) {
            fs::remove(entry->path(), ignored);
        }
    }
}
}  // namespace Files
