#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace {
enum class Outcome { Held, Busy, Unavailable };

/// Locks what `descriptor` opened and keeps it, or closes it; `errno` says why it is unavailable.
Outcome Lock(int& descriptor) {
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Outcome::Held;
    const int error = errno;
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
    errno = error;
    return error == EWOULDBLOCK ? Outcome::Busy : Outcome::Unavailable;
}
}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The folder itself is the lock that nothing planted in it can fool: a link, a folder or a file that cannot be
    // opened at the file's name. It cannot be had where the folder can be written but not read, nor on a network
    // folder, whose locks need a file open for writing.
    int folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const Outcome onFolder = Lock(folderDescriptor);
    // Then a file in it, for those folders and for games that lock only the file. It is opened for writing where it
    // can be, and else for reading, since a file that another player's game made may be readable only. No link is
    // followed, and a pipe planted there does not hold the game up. The file stays: a game that is turned away then
    // writes nothing, and none can lock a file that is being unlinked.
    const std::filesystem::path file = folder / ".lock";
    constexpr int Flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fileDescriptor = onFolder == Outcome::Busy ? -1 : open(file.c_str(), O_RDWR | Flags, 0644);
    if (fileDescriptor < 0 && errno == EACCES) fileDescriptor = open(file.c_str(), O_RDONLY | Flags, 0644);
    const Outcome onFile = onFolder == Outcome::Busy ? Outcome::Busy : Lock(fileDescriptor);
    const int error = errno;

    FolderLock lock(folderDescriptor, fileDescriptor);
    if (onFolder == Outcome::Busy || onFile == Outcome::Busy) return std::nullopt;
    if (onFolder == Outcome::Unavailable && onFile == Outcome::Unavailable) {
        Log::Warning("Cannot lock {}: {}; another game could use the folder meanwhile", file.string(),
                     std::strerror(error));
    }
    return lock;
}

FolderLock::~FolderLock() {
    if (_folder >= 0) close(_folder);
    if (_file >= 0) close(_file);
}
