/// Keeps a folder for one process at a time: the lock lasts while its holder lives, and ends with the process however
/// it ends, a kill included.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>

class FolderLock {
public:
    /// Makes the folder if it is missing, locks the folder itself where it can be read and the file ".lock" in it where
    /// that can be opened, and keeps both. None when another process holds either, whatever lies at the file's name.
    /// Where neither can be locked, the lock holds nothing and a warning says so; such a folder can seldom be written.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept
        : _folder(std::exchange(other._folder, -1)), _file(std::exchange(other._file, -1)) {}
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    FolderLock(int folder, int file) : _folder(folder), _file(file) {}

    int _folder;  ///< The descriptor of the locked folder, or -1.
    int _file;    ///< The descriptor of the locked file, or -1.
};
