#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The folder itself is locked, so that nothing is written into it, not even by a second game that is turned away.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
