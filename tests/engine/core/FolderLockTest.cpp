#include "engine/storage/FolderLock.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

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
            held[capability / 32].effective &= ~(1u << capability % 32);
        }
        syscall(SYS_capset, &_header, held);
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    ~HeldToPermissions() { syscall(SYS_capset, &_header, _saved); }

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
};

TEST(FolderLockTest, AnyFolderThatCanBeWrittenHoldsOneGameAtATime) {
    const TemporaryFolder parent;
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
        fs::permissions(folder, fs::perms::owner_all);
    }

    // A lock file that another player's game made, which this one may only read.
    const fs::path shared = parent.Path() / "shared";
    ASSERT_TRUE(FolderLock::Take(shared));
    fs::permissions(shared / ".lock", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const HeldToPermissions ordinary;
    auto first = FolderLock::Take(shared);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FolderLock::Take(shared));
}
}  // namespace
