/*
 * Runs the game from command line to exit status. Options and the data folder come first and end
 * the process with their own status if they fail. The window, the world and the game follow inside
 * a try block, where an exception becomes one line on stderr and EXIT_FAILURE.
 */
#include <fmt/format.h>

#include "engine/World.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/graphics/Window.h"
#include "engine/host/Host.h"
#include "engine/input/Screen.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "launcher/Options.h"
#include "launcher/SceneTable.h"

namespace {
/// Drawn for the window at one size, which the desktop scales to each place that shows it.
constexpr int IconPixels = 128;
constexpr auto IconFile = "desktop/zavrik.svg";

void ShowIcon(Window& window) {
    const auto svg = Files::Read(Assets::Path(IconFile));
    // A file that cannot be read and an SVG that cannot be painted both end as an empty icon,
    // which costs a warning and not the start.
    const auto icon = svg ? Bitmap::PaintSvg(*svg, IconPixels, IconPixels) : std::nullopt;
    if (!icon) return Log::Warning("The window has no icon: {} cannot be read", Assets::Path(IconFile).string());
    window.SetIcon(*icon);
}
}  // namespace

int main(int argc, char** argv) {
    const auto parsed = Options::Parse(Options::Program::Game, argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const Options& options = std::get<Options>(parsed);
    // Holds the lock, so it needs a name and a place outside the try block: it then outlives the
    // world that uses the folder.
    const auto dataFolder = options.HoldDataFolder();
    if (const int* status = std::get_if<int>(&dataFolder)) return *status;

    try {
        Window window(Window::Kind::Visible, "Zavrik", Screen::Size());
        ShowIcon(window);
        // Declared after the window and therefore destroyed before it, also when an exception
        // unwinds.
        World world({.seed = options.seed, .dataFolder = options.dataFolder});
        World::Use<AudioSystem>().SetDevice(AudioDevice::OpenDefault());
        StartGame(options.settings);
        RunInWindow(world, window);
        return world.ExitStatus();
    } catch (const std::exception& error) {
        fmt::print(stderr, "zavrik: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
