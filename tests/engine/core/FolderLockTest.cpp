/*
 * Checks that a folder can be taken by one FolderLock at a time, whatever its permission bits and
 * whatever already lies at the lock file's name. Each case takes the lock, sees a second attempt
 * fail, and in most cases releases it and takes it again. HeldToPermissions surrounds the
 * attempts, since the superuser would otherwise pass through the permission bits being tested.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "tests/support/EngineTest.h"

namespace {
namespace fs = std::filesystem;

/// While it lives, the calling thread is held to permission bits as an ordinary user is, even as the superuser.
class HeldToPermissions {
public:
    HeldToPermissions() {
        if (syscall(SYS_capget, &_header, _saved) != 0) throw std::runtime_error("cannot read the thread's rights");
        __user_cap_data_struct held[2] = {_saved[0], _saved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            // Version 3 of the header spreads the capabilities over two words of 32 bits.
            // CAP_FOWNER, for example, is number 3, so bit 3 of word 0 is cleared.
            held[capability / 32].effective &= ~(1u << capability % 32);
        }
        // Only the effective bits are dropped. The permitted ones stay, and that is what lets the
        // destructor raise the effective ones again.
        syscall(SYS_capset, &_header, held);
    }
    // A copy would give the rights back at its own end, while the first object still counts on
    // their absence.
    HeldToPermissions(const HeldToPermissions&) = delete;
    ~HeldToPermissions() { syscall(SYS_capset, &_header, _saved); }

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
};

TEST(FolderLockTest, AnyFolderThatCanBeWrittenHoldsOneGameAtATime) {
    const TemporaryFolder parent;
    // With write and execute but no read, files in the folder can be made and reached, but the
    // folder itself cannot be opened for reading or listed.
    for (const auto& [name, mode] : {std::pair{"open", fs::perms::owner_all},
                                     std::pair{"write-only", fs::perms::owner_write | fs::perms::owner_exec}}) {
        const fs::path folder = parent.Path() / name;
        fs::create_directory(folder);
        fs::permissions(folder, mode);
        {
            const HeldToPermissions ordinary;
            auto first = FolderLock::Take(folder);
            ASSERT_TRUE(first) << folder;
            EXPECT_FALSE(FolderLock::Take(folder)) << folder;
            first.reset();
            EXPECT_TRUE(FolderLock::Take(folder)) << folder;
        }
        // Gives back the right to read, which listing the folder needs, for instance to delete it.
        fs::permissions(folder, fs::perms::owner_all);
    }

    // A lock file that another player's game made, which this one may only read.
    const fs::path shared = parent.Path() / "shared";
    // Take creates the missing folder and leaves the lock file behind when this temporary lock
    // ends, so there is a file to restrict.
    ASSERT_TRUE(FolderLock::Take(shared));
    fs::permissions(shared / ".lock", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const HeldToPermissions ordinary;
    auto first = FolderLock::Take(shared);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FolderLock::Take(shared));
}

TEST(FolderLockTest, WhateverLiesAtTheLockFilesNameTheFolderHoldsOneGame) {
    const TemporaryFolder parent;
    const fs::path elsewhere = parent.Path() / "elsewhere";
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases = {
        {"a link", [&](const fs::path& lock) { fs::create_symlink(elsewhere, lock); }},
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a file that cannot be opened",
         [](const fs::path& lock) {
             std::ofstream{lock};
             fs::permissions(lock, fs::perms::none);
         }},
        {"an immutable file",
         [](const fs::path& lock) {
             std::ofstream{lock};
             const int file = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
             int flags = FS_IMMUTABLE_FL;
             // Setting this flag needs a privilege and a file system that supports it, so a
             // failure here is expected on some machines.
             const bool immutable = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
             close(file);
             if (!immutable) fs::permissions(lock, fs::perms::owner_read);  // Where it cannot be made immutable.
         }},
    };
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        const fs::path folder = parent.Path() / what;
        fs::create_directory(folder);
        plant(folder / ".lock");
        {
            const HeldToPermissions ordinary;
            auto first = FolderLock::Take(folder);
            ASSERT_TRUE(first);
            EXPECT_FALSE(FolderLock::Take(folder));
            first.reset();
            EXPECT_TRUE(FolderLock::Take(folder));
        }
        // An immutable file could not be deleted, so its flags are cleared. O_NOFOLLOW makes the
        // open fail on the planted link, which is then skipped.
        const int file = open((folder / ".lock").c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        int flags = 0;
        if (file >= 0) ioctl(file, FS_IOC_SETFLAGS, &flags);
        if (file >= 0) close(file);
    }
}
}  // namespace
