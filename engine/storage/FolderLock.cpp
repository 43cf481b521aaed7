#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // A file in it is locked rather than the folder, which may be one that can be written but not read. Reading is
    // all that a lock needs, and a file that another player's game made can be read where it cannot be written. The
    // file stays: a game that is turned away then writes nothing, and none can lock a file that is being unlinked.
    const std::filesystem::path file = folder / ".lock";
    const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) return FolderLock(-1);
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor);
    const bool taken = errno == EWOULDBLOCK;
    close(descriptor);
    if (taken) return std::nullopt;
    return FolderLock(-1);
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}
