#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/World.h"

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
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0644);
    if (file < 0) return false;
    const bool written = WriteAll(file, content);
    if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

void RemoveDrafts(const fs::path& path) {
    const std::string start = path.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(start) && name.ends_with(DraftEnding)) fs::remove(entry.path(), error);
    }
}
}  // namespace Files
