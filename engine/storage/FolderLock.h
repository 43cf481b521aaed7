/// Keeps a folder for one process at a time: the lock lasts while its holder lives, and ends with the process however
/// it ends, a kill included.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>

class FolderLock {
public:
    /// Makes the folder if it is missing, and in it the file ".lock", which stays there between games. None when
    /// another process holds it. Where the folder cannot be made or locked, the lock holds nothing and a warning says
    /// so; such a folder can seldom be written either.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;  ///< -1 when it holds nothing.
};
