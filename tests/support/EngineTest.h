/// The fixture for tests that need a world: a fresh one, on a virtual 60 Hz clock, with an empty data folder.
/// A test fails on any error line that it does not claim with TakeErrors.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Engine.h"

/// A folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();
    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folder and the folders in it read-only, for the owner too, or lets them be written again.
    /// Says whether that took: a user without the right to make files immutable can do it only for itself.
    bool SetReadOnly(bool readOnly);

private:
    std::filesystem::path _path;
    bool _readOnly = false;
};

/// Ends the whole test program with a line on what hung, should it not be dropped within the time: a test that waits
/// for something that may never come, such as a pipe's writer, then fails rather than holds up the others.
class TimeLimit {
public:
    TimeLimit(std::chrono::seconds limit, std::string what);
    TimeLimit(const TimeLimit&) = delete;
    ~TimeLimit();

private:
    std::mutex _mutex;
    std::condition_variable _dropped;
    bool _done = false;
    std::thread _watch;
};

class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;
    /// Ends the world while the derived fixture's members, which callbacks may point at, still exist.
    void TearDown() override;

    /// Quits, and starts a new world on the same data folder.
    void Restart(uint64_t seed = 1);

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until `done`, and says whether that came within so many virtual seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30);
    /// For work on real sockets: like StepUntil, but frames keep the machine's pace.
    [[nodiscard]] bool StepInRealTimeUntil(const std::function<bool()>& done, double maxSeconds = 60);

    /// Steps until the task ends, and gives or throws what it does.
    template <class T>
    T Await(Task<T> task, double maxSeconds = 30) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }, maxSeconds)) << "the task did not end";
        return task.Result();
    }

    /// Presses and lifts a finger at a point in screen pixels, with a frame for each.
    void TapAt(Vec2 position);

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// Every line so far, of any level.
    const std::vector<std::string>& LogLines() const { return _lines; }

    TemporaryFolder dataFolder;
    std::unique_ptr<World> world;

private:
    std::vector<std::string> _errors, _lines;
};
