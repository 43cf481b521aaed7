/*
 * Gives each test its own world on a virtual clock and cleans up after it. The constructor listens
 * to the log before it builds the first world, so error lines from start-up count too. The
 * stepping methods all end in Step, which advances the world by fixed frames. The destructor ends
 * the world before it judges the error lines that were not taken.
 */
#include "tests/support/EngineTest.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdlib>
#include <thread>

#include "engine/input/Input.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zavrik-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Nothing can be removed from a folder that is still read-only, so it is opened up first.
    if (_readOnly) SetReadOnly(false);
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

TimeLimit::TimeLimit(std::chrono::seconds limit, std::string what)
    : _watch([this, limit, what = std::move(what)] {
          std::unique_lock lock(_mutex);
          // The predicate makes a drop that came before the wait count at once, and a spurious
          // wake-up not count at all.
          if (_dropped.wait_for(lock, limit, [this] { return _done; })) return;
          fmt::print(stderr, "{} took more than {} s; the test program ends here\n", what, limit.count());
          // Leaves without running destructors or exit handlers, which could wait for the very
          // thread that hangs.
          std::_Exit(EXIT_FAILURE);
      }) {}

TimeLimit::~TimeLimit() {
    {
        // Under the lock the flag cannot change between the watcher's check and its sleep, where
        // the notification would be lost.
        const std::lock_guard lock(_mutex);
        _done = true;
    }
    _dropped.notify_all();
    _watch.join();
}

bool TemporaryFolder::SetReadOnly(bool readOnly) {
    namespace fs = std::filesystem;
    _readOnly = readOnly;
    // The iterator does not give the root itself, so the list starts with it.
    std::vector<fs::path> folders{_path};
    for (const auto& entry : fs::recursive_directory_iterator(_path)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    for (const fs::path& folder : folders) {
        // Permissions do not stop the superuser; the immutable flag does, and it also stops changing them.
        if (readOnly) fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(file, FS_IOC_SETFLAGS, &flags);
        }
        if (file >= 0) close(file);
        if (!readOnly) fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    }
    // Creating a file shows what really holds, whichever calls above failed: when read-only was
    // asked for, a failed open means success.
    const fs::path probe = _path / ".probe";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) return readOnly;
    close(file);
    fs::remove(probe);
    return !readOnly;
}

EngineTest::EngineTest() {
    Log::SetListener([this](Log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == Log::Level::Error) _errors.emplace_back(line);
    });
    Restart();
}

EngineTest::~EngineTest() {
    world.reset();
    Log::SetListener({});
    EXPECT_THAT(_errors, testing::IsEmpty()) << "unexpected error lines";
}

void EngineTest::TearDown() { world.reset(); }

void EngineTest::Restart(uint64_t seed) {
    using namespace std::chrono;
    // Ends the old world first; the assignment alone would build the new one while the old still
    // had the data folder.
    world.reset();
    world = std::make_unique<World>(WorldSettings{seed, dataFolder.Path(), sys_days(2024y / March / 13) + 12h});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Frame(FrameSeconds);
}

void EngineTest::StepSeconds(double seconds) { Step(RoundToInt(seconds / FrameSeconds)); }

bool EngineTest::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    // With a limit of 1 s this runs up to 60 frames and asks 61 times, before the first frame and
    // after the last.
    for (int left = RoundToInt(maxSeconds / FrameSeconds); !done(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

bool EngineTest::StepInRealTimeUntil(const std::function<bool()>& done, double maxSeconds) {
    return StepUntil(
        [&] {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
            return false;
        },
        maxSeconds);
}

void EngineTest::TapAt(Vec2 position) {
    Input::PressFinger(position);
    Input::ReleaseFinger();
    Step(2);
}
