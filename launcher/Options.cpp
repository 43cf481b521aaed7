/*
 * Turns the command line into checked Options, or into the exit status with which the process
 * should end. Parse lets the parser fill local strings, then converts and checks them in one try
 * block, so that each failure there ends as one line on stderr and the same status. HoldDataFolder
 * is a separate, later step that works on the absolute folder which Parse stored.
 */
#include "launcher/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "engine/core/Application.h"
#include "launcher/SceneTable.h"

namespace fs = std::filesystem;

namespace {
fs::path DefaultDataFolder() {
    // An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/zavrik; otherwise
    // HOME=/home/goose gives /home/goose/.local/share/zavrik, and with neither set the folder lies
    // under the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return fs::path(dataHome) / "zavrik";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/zavrik";
}

// The match is exact, including case, and the message lists the very names that were searched, so
// the two cannot drift apart.
void CheckHomeScene(const std::string& scene) {
    const std::vector<std::string> names = HomeSceneNames();
    if (std::ranges::find(names, scene) != names.end()) return;
    throw std::runtime_error(fmt::format("there is no scene \"{}\"; choose from {}", scene, fmt::join(names, ", ")));
}

/// The whole text must be a number that 64 bits hold; no sign, so that -1 does not wrap round.
uint64_t ParseSeed(const std::string& text) {
    uint64_t seed = 0;
    // For an unsigned type from_chars takes no sign and skips no spaces. It stops at the first
    // character that is not a digit, so "12x" yields 12 without an error, and only the comparison
    // of `end` rejects it. 18446744073709551616, one above the maximum, comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("--seed: \"{}\" is not a whole number from 0 to {}", text,
                                             std::numeric_limits<uint64_t>::max()));
    }
    return seed;
}
}  // namespace

std::variant<Options, int> Options::Parse(Program program, int argc, const char* const* argv) {
    const bool driver = program == Program::Driver;
    // A driver run without --seed starts from 1 each time and so repeats its random numbers; the
    // game draws a new seed at each launch.
    Options options{.seed = driver ? 1 : std::random_device()()};
    std::string scene, config, seed, dataFolder = DefaultDataFolder();

    CLI::App parser(driver ? "The game on a virtual clock: reads one command a line and answers each in JSON."
                           : "Zavrik: a goose runner and seven more minigames.",
                    driver ? "zavrik-drive" : "zavrik");
    parser.footer(
        "The data folder keeps the best scores and settings, for one game at a time. A bad option or file, or a data "
        "folder that another game is using, gives one line and exit status 2. A file of the game's own that is damaged "
        "is named in a box, whose one button quits with exit status 1.");
    // Printed here, since the parser's own version flag leaves the line open.
    parser.add_flag_callback(
        "--version",
        [] {
            // The throw leaves the parser at once and reaches the Success handler below, which
            // turns it into status 0.
            fmt::print("zavrik {}\n", Application::Version());
            throw CLI::Success();
        },
        "Display program version information and exit");
    const auto* sceneGiven =
        parser.add_option("--scene", scene, fmt::format("The home scene: {}", fmt::join(HomeSceneNames(), ", ")))
            ->type_name("NAME");
    const auto* configGiven = parser.add_option("--config", config, "JSON settings: hosts and keys")->type_name("FILE");
    parser.add_option("--data-dir", dataFolder, "The persistent data folder")->type_name("DIR")->capture_default_str();
    // The game does not register the option, so there --seed is an unknown argument and ends in
    // the usage error. The null pointer is why the use below tests twice.
    const CLI::Option* seedGiven =
        driver ? parser.add_option("--seed", seed, "The seed of the random numbers")->type_name("N") : nullptr;

    try {
        parser.parse(argc, argv);
        if (seedGiven && *seedGiven) options.seed = ParseSeed(seed);
        // Load replaces the settings as a whole, so it has to come before --scene is applied; the
        // other way round, the file would overwrite the scene given on the command line.
        if (*configGiven) options.settings = Settings::Load(config);
        if (*sceneGiven) options.settings.homeScene = scene;
        // Checked after both sources are merged, so a wrong name in the settings file is caught as
        // well as one from --scene.
        CheckHomeScene(options.settings.homeScene);
        if (options.settings.homeScene == "MainScene" && options.settings.versionFileHost.empty()) {
            throw std::runtime_error(
                *configGiven ? fmt::format("the lobby needs a server: \"{}\" names no versionFileHost", config)
                             : "the lobby needs a server: give --config, or try ./play --lobby");
        }
        // The overloads with an error code keep a failed lookup from throwing. A folder that does
        // not exist yet is accepted; something that exists and is not a folder is refused.
        std::error_code unreadable;
        if (dataFolder.empty() || (fs::exists(dataFolder, unreadable) && !fs::is_directory(dataFolder, unreadable))) {
            throw std::runtime_error(fmt::format("--data-dir: \"{}\" is not a folder", dataFolder));
        }
        options.dataFolder = fs::absolute(dataFolder);
        return options;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive here as exceptions. Success is itself a std::exception,
        // so this handler has to stand before the general one, or asking for help would end with
        // status 2.
        return parser.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return UsageError;
    }
}

std::variant<FolderLock, int> Options::HoldDataFolder() const {
    // The lock is moved into the result, so the caller owns it from here on.
    if (auto lock = FolderLock::Take(dataFolder)) return std::move(*lock);
    fmt::print(stderr,
               "zavrik: another game is using the data folder \"{}\"; close it first, or give another --data-dir\n",
               dataFolder.string());
    return UsageError;
}
