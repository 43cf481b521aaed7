// Times a scene as its test player plays it, or the lobby as it stands: PlayBenchmark [SCENE [FRAMES]] [--config FILE]
// The lobby needs a server: tools/server/with-server build/release/PlayBenchmark MainScene
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Scenes.h"
#include "launcher/Options.h"
#include "tools/drive/Driver.h"
#include "tools/drive/RunStatus.h"

namespace {
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// With a server the driver keeps real time; the wait for the next frame is left out of its time.
void Wait(bool realTime) {
    if (realTime) std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / Driver::FramesPerSecond + 200));
}

/// A frame's time. The device paints while the next frame is made, so frames in a row take as long as the busier of
/// the two. A frame after a wait would leave its painting out; it counts until its picture is complete instead.
double FrameMilliseconds(Driver& driver, bool realTime) {
    return Milliseconds([&] {
        driver.Step();
        if (realTime) World::Use<Graphics>().Finish();
    });
}

void TimeFrames(Driver& driver, int frames, bool drawing, bool realTime) {
    driver.SetDrawing(drawing);
    std::vector<double> times;
    long drawCalls = 0, triangles = 0;
    World::Use<Graphics>().Finish();  // So that the frame before is counted before, whole.
    const std::uint64_t readBefore = World::Use<Graphics>().BytesReadBack();
    for (int frame = 0; frame < frames; ++frame) {
        Wait(realTime);
        times.push_back(FrameMilliseconds(driver, realTime));
        drawCalls = std::max<long>(drawCalls, World::Use<Graphics>().Statistics().drawCalls);
        triangles = std::max<long>(triangles, World::Use<Graphics>().Statistics().triangles);
    }
    std::ranges::sort(times);
    fmt::print("{}: median {:.2f} ms, 99th percentile {:.2f} ms\n", drawing ? "drawing" : "without drawing",
               times[frames / 2], times[frames * 99 / 100]);
    if (!drawing) return;
    fmt::print("at most {} draw calls and {} triangles\n", drawCalls, triangles);
    World::Use<Graphics>().Finish();
    fmt::print("read back: {} bytes a frame\n", (World::Use<Graphics>().BytesReadBack() - readBefore) / frames);
}

double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// The processor time of all threads a frame, drawing the rules that a game shows before its first run: a dialog over
/// the game's scene, which costs a software rasteriser more than play.
void TimeRulesScreen(Driver& driver, int frames) {
    World::Use<Graphics>().Finish();
    const double before = ProcessorMilliseconds();
    for (int frame = 0; frame < frames; ++frame) driver.Step();
    World::Use<Graphics>().Finish();
    fmt::print("rules screen: processor {:.1f} ms a frame\n", (ProcessorMilliseconds() - before) / frames);
}

/// Until a minigame's run is under way, or the lobby is up with its terms accepted.
bool Playing(const std::string& scene) {
    if (const auto run = RunStatus::Now()) return run->state == "Active";
    return scene == "MainScene" && Scenes::ActiveName() == scene;
}

/// Times the rules screen, if the scene shows one, for so many frames, which are left out of the time until play.
void StepUntilPlay(Driver& driver, const std::string& scene, bool realTime, int rulesFrames) {
    double longest = 0, onRules = 0;
    const double whole = Milliseconds([&] {
        for (int frame = 0; !Playing(scene); ++frame) {
            // A minute of frames: the scene is stuck, its assets perhaps not found beside the program.
            if (frame == 60 * Driver::FramesPerSecond) throw std::runtime_error("the scene never came to play");
            const auto run = RunStatus::Now();
            if (run && run->state == "Rules" && onRules == 0)
                onRules = Milliseconds([&] { TimeRulesScreen(driver, rulesFrames); });
            if (driver.finger.IsIdle()) driver.finger.TapButton(run && run->state == "Rules" ? "Play" : "Accept");
            Wait(realTime);
            longest = std::max(longest, FrameMilliseconds(driver, realTime));
        }
    });
    fmt::print("longest frame while loading: {:.0f} ms\n", longest);
    fmt::print("until play: {:.0f} ms\n", whole - onRules);
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    Settings settings;
    if (const auto config = std::ranges::find(arguments, "--config"); config != arguments.end()) {
        if (config + 1 == arguments.end()) return Options::UsageError;
        settings = Settings::Load(config[1]);
        arguments.erase(config, config + 2);
    }
    settings.homeScene = !arguments.empty() ? arguments[0] : "Zavrik";
    const int frames = arguments.size() > 1 ? std::stoi(arguments[1]) : 6000;
    const bool realTime = !settings.versionFileHost.empty();
    std::string folder = std::filesystem::temp_directory_path() / "zavrik-XXXXXX";
    if (!mkdtemp(folder.data())) return 1;

    std::optional<Driver> driver;
    fmt::print("first frame: {:.0f} ms\n", Milliseconds([&] {
                   driver.emplace(Options{settings, folder});
                   driver->SetDrawing(true);
                   driver->Step();
                   World::Use<Graphics>().Finish();
               }));
    try {
        StepUntilPlay(*driver, settings.homeScene, realTime, std::min(frames, 600));
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}: {}\n", settings.homeScene, error.what());
        driver.reset();
        std::filesystem::remove_all(folder);
        return 1;
    }
    driver->SetBot(true);
    TimeFrames(*driver, frames, true, realTime);
    TimeFrames(*driver, frames, false, realTime);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak memory: {} MiB\n", usage.ru_maxrss / 1024);
    driver.reset();
    std::filesystem::remove_all(folder);
}
