#include "tests/support/EngineTest.h"

#include <thread>

#include "engine/input/Input.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zavrik-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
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
    world.reset();
    world = std::make_unique<World>(WorldSettings{seed, dataFolder.Path(), sys_days(2024y / March / 13) + 12h});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Frame(FrameSeconds);
}

void EngineTest::StepSeconds(double seconds) { Step(RoundToInt(seconds / FrameSeconds)); }

bool EngineTest::StepUntil(const std::function<bool()>& done, double maxSeconds) {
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
