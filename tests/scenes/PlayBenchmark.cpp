// Times a minigame as its test player plays it: PlayBenchmark [SCENE [FRAMES]]
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/core/World.h"
#include "engine/graphics/Graphics.h"
#include "launcher/Options.h"
#include "tools/drive/Driver.h"
#include "tools/drive/RunStatus.h"

namespace {
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void TimeFrames(Driver& driver, int frames, bool drawing) {
    driver.SetDrawing(drawing);
    std::vector<double> times;
    long drawCalls = 0, triangles = 0;
    for (int frame = 0; frame < frames; ++frame) {
        times.push_back(Milliseconds([&] { driver.Step(); }));
        drawCalls = std::max<long>(drawCalls, World::Use<Graphics>().Statistics().drawCalls);
        triangles = std::max<long>(triangles, World::Use<Graphics>().Statistics().triangles);
    }
    std::ranges::sort(times);
    fmt::print("{}: median {:.2f} ms, 99th percentile {:.2f} ms\n", drawing ? "drawing" : "without drawing",
               times[frames / 2], times[frames * 99 / 100]);
    if (drawing) fmt::print("at most {} draw calls and {} triangles\n", drawCalls, triangles);
}

void StepUntilPlay(Driver& driver) {
    double longest = 0;
    for (std::string state; state != "Active"; state = RunStatus::Now().value_or(RunStatus()).state) {
        if (state == "Rules" && driver.finger.IsIdle()) driver.finger.TapButton("Play");
        longest = std::max(longest, Milliseconds([&] { driver.Step(); }));
    }
    fmt::print("longest frame while loading: {:.0f} ms\n", longest);
}
}  // namespace

int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "Zavrik";
    const int frames = argc > 2 ? std::stoi(argv[2]) : 6000;
    std::string folder = std::filesystem::temp_directory_path() / "zavrik-XXXXXX";
    if (!mkdtemp(folder.data())) return 1;

    std::optional<Driver> driver;
    fmt::print("first frame: {:.0f} ms\n", Milliseconds([&] {
                   driver.emplace(Options{Settings{.homeScene = scene}, folder});
                   driver->SetDrawing(true);
                   driver->Step();
               }));
    StepUntilPlay(*driver);
    driver->SetBot(true);
    TimeFrames(*driver, frames, true);
    TimeFrames(*driver, frames, false);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak memory: {} MiB\n", usage.ru_maxrss / 1024);
    driver.reset();
    std::filesystem::remove_all(folder);
}
