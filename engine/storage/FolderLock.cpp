#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // A file in it is locked rather than the folder, which may be one that can be written but not read. It is opened
    // for writing where it can be, which a lock on a network folder needs, and else for reading, since a file that
    // another player's game made may be readable only. No link is followed, and a pipe planted there does not hold the
    // game up. The file stays: a game that is turned away then writes nothing, and none can lock a file that is being
    // unlinked.
    const std::filesystem::path file = folder / ".lock";
    constexpr int Flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int descriptor = open(file.c_str(), O_RDWR | Flags, 0644);
    if (descriptor < 0 && errno == EACCES) descriptor = open(file.c_str(), O_RDONLY | Flags, 0644);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor);
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    if (error == EWOULDBLOCK) return std::nullopt;
    Log::Warning("Cannot lock {}: {}; another game could use the folder meanwhile", file.string(),
                 std::strerror(error));
    return FolderLock(-1);
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}
