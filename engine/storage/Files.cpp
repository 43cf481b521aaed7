#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <set>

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
    // The draft of a write that a kill cut off; unlink takes a link, not its target.
    if (unlink(draft.c_str()) != 0) return -1;
    return open(draft.c_str(), Flags, mode);
}

/// The files being written, since the writes of one file share its draft.
class Turns {
public:
    void Take(const std::string& file) {
        std::unique_lock lock(_mutex);
        _free.wait(lock, [&] { return !_busy.contains(file); });
        _busy.insert(file);
    }
    void Give(const std::string& file) {
        {
            const std::lock_guard lock(_mutex);
            _busy.erase(file);
        }
        _free.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _free;
    std::set<std::string> _busy;
};

Turns turns;

bool WriteInTurn(const fs::path& path, std::string_view content, Access access) {
    const std::string draft = path.string() + std::string(DraftEnding);
    const int file = CreateDraft(draft, access == Access::OwnerOnly ? 0600 : 0644);
    if (file < 0) return false;
    const bool written = WriteAll(file, content);
    if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}
}  // namespace

const fs::path& DataFolder() { return World::Current().Settings().dataFolder; }

std::optional<std::string> Read(const fs::path& path, size_t limit) {
    // Without waiting for a writer, should it be a pipe; what is opened is looked at, not what lay at the name before.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string content;
    struct stat found{};
    bool whole = fstat(file, &found) == 0 && S_ISREG(found.st_mode) && static_cast<size_t>(found.st_size) <= limit;
    if (whole) content.resize(static_cast<size_t>(found.st_size) + 1);  // One more, to see a file that has grown.
    for (size_t length = 0; whole;) {
        if (length == content.size()) content.resize(std::min(limit + 1, 2 * content.size()));
        const ssize_t got = read(file, content.data() + length, content.size() - length);
        if (got < 0 && errno == EINTR) continue;
        whole = got >= 0 && length + got <= limit;
        if (got <= 0) {
            content.resize(length);
            break;
        }
        length += got;
    }
    close(file);
    return whole ? std::optional(std::move(content)) : std::nullopt;
}

bool Occupied(const fs::path& path) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(path, unknown));
}

bool Write(const fs::path& path, std::string_view content, Access access) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    turns.Take(path.string());
    const bool written = WriteInTurn(path, content, access);
    turns.Give(path.string());
    return written;
}
}  // namespace Files
