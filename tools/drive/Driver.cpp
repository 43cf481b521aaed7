/*
 * Owns the game's world and runs it one frame at a time. Commands and players put touches into the
 * finger's queue, and RunFrame hands on one of them before the world's frame, so input reaches the
 * game at the frame's pace. Log errors and analytics events gather in the driver through
 * subscriptions until Report hands them over. The world has to be there for nearly everything, so
 * Quit comes last.
 */
#include "tools/drive/Driver.h"

#include <thread>

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Window.h"
#include "engine/input/Screen.h"
#include "engine/network/NetworkWait.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/UIQueries.h"
#include "launcher/SceneTable.h"
#include "tools/drive/RunStatus.h"

using namespace std::chrono;

namespace {
constexpr double FrameSeconds = 1.0 / Driver::FramesPerSecond;
/// Offline runs all start at one moment, so that a seed repeats exactly.
constexpr DateTime VirtualStart = sys_days(2024y / March / 13) + 12h;

Json StoredValues() {
    Json stored = Json::object();
    for (const auto& [key, value] : StoredSettings::All())
        std::visit([&](const auto& held) { stored[key] = held; }, value);
    return stored;
}

Json EventJson(const Analytics::SentEvent& event) {
    Json parameters = Json::object();
    for (const auto& [name, value] : event.parameters) parameters[name] = value;
    return {{"name", event.name}, {"params", parameters}};
}

Json ButtonNames() {
    Json names = Json::array();
    for (const auto& button : UIQueries::ReachableButtons()) names.push_back(button.name);
    return names;
}
}  // namespace

Driver::Driver(const Options& options, std::optional<DateTime> virtualStart)
    : _realTime(!options.settings.versionFileHost.empty() && !virtualStart),
      _online(!options.settings.versionFileHost.empty()) {
    WorldSettings settings{.seed = options.seed, .dataFolder = options.dataFolder};
    if (!_realTime) settings.virtualWallClock = virtualStart.value_or(VirtualStart);
    _world = std::make_unique<World>(settings);

    Log::SetListener([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) _errors.emplace_back(line);
        logged.Emit(std::string(line));
    });
    World::Use<Graphics>().SetDevice([this]() -> GraphicsDevice& {
        if (!_window) _window = std::make_unique<Window>(Window::Kind::Offscreen, "Zavrik", Screen::Size());
        return *_window;
    });
    // A player is made for one scene, so each load replaces it with the new scene's while the bot
    // is on.
    Scenes::Loaded().Filter([this] { return _bot; }).Subscribe([this] { SetBot(true); }).AddTo(_watches);
    Analytics::AnalyticsAggregator::AllEvents()
        .Subscribe([this](const Analytics::SentEvent& event) { _events.push_back(EventJson(event)); })
        .AddTo(_watches);
    // Comes last, so that the log listener, the graphics device and the subscriptions are in place
    // for whatever the start does.
    StartGame(options.settings);
}

Driver::~Driver() { Quit(); }

void Driver::Step(int frames) {
    // The check before each frame lets a long step end early once the game asks to quit.
    for (int i = 0; i < frames && !QuitRequested(); ++i) RunFrame();
}

void Driver::Tap(const std::string& button) {
    // From an idle finger this takes two frames, one for the press and one for the release;
    // actions queued earlier add theirs. A player can't cut in, since RunFrame asks it only when
    // the queue is empty.
    if (!finger.TapButton(button)) throw std::runtime_error("no touch would reach a button named \"" + button + "\"");
    while (!finger.IsIdle() && !QuitRequested()) RunFrame();
}

void Driver::PressKey(Key key) {
    Input::SetKey(key, true);
    _keysDown.push_back(key);
}

void Driver::SetBot(bool on) {
    SetPlayer(on ? MakeTestPlayer(Scenes::ActiveName()) : nullptr);
    // Set after SetPlayer, which clears it. It stays on even in a scene without a player, so the
    // next load tries again.
    _bot = on;
}

void Driver::SetPlayer(std::unique_ptr<TestPlayer> player) {
    // The old player may have left the finger down. The lift is only queued here and reaches the
    // game in the next frame.
    if (_player) finger.Release();
    _player = std::move(player);
    _bot = false;
}

void Driver::Shoot(const std::filesystem::path& file) {
    if (!Files::Write(file, World::Use<Graphics>().Capture().EncodePng())) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Json Driver::Report() {
    const auto run = RunStatus::Now();
    return {{"frame", Time::FrameCount()},
            {"scene", Scenes::ActiveName()},
            {"state", run ? Json(run->state) : Json()},
            {"score", run ? Json(run->score) : Json()},
            {"attempts", run ? Json(run->attempts) : Json()},
            {"objects", Scenes::ObjectCount()},
            {"texts", UIQueries::VisibleTexts()},
            {"buttons", ButtonNames()},
            {"stored", StoredValues()},
            {"events", std::exchange(_events, Json::array())},
            {"sounds", World::Use<AudioSystem>().TakePlayed()},
            {"errors", std::exchange(_errors, {})}};
}

// The player goes while the scene it may look at still exists. The world goes before the listener
// and the watches, so errors logged during its end are still gathered. The listener holds this
// driver and must be taken off before the driver dies. A second call, such as the destructor's
// after an explicit one, finds no world and gives an empty list.
std::vector<std::string> Driver::Quit() {
    if (_world) {
        _player.reset();
        _world.reset();
        _watches.Dispose();
        Log::SetListener({});
    }
    return std::exchange(_errors, {});
}

// Needs the world, so it must not be called after Quit.
bool Driver::QuitRequested() const { return _world->QuitRequested(); }

int Driver::ExitStatus() const { return _world->ExitStatus(); }

void Driver::RunFrame() {
    if (_realTime) {
        KeepRealTime();
    } else if (_online) {
        LetRepliesCatchUp();
    }
    if (_player && finger.IsIdle()) Guarded(nullptr, [this] { _player->Play(finger); });
    // Before the world's frame, so the game meets the touch in this same frame, even one that the
    // player has just asked for.
    finger.Act();
    _world->Frame(FrameSeconds);
    // After the world's frame, so that the game has had one full frame with the keys down.
    for (const Key key : std::exchange(_keysDown, {})) Input::SetKey(key, false);
    if (_drawing) World::Use<Graphics>().Draw();
    frameEnded.Emit(Time::UtcNow());
}

void Driver::KeepRealTime() {
    std::this_thread::sleep_until(_frameDue);
    // Counts from the moment of waking, not from the last due time, so lost time isn't made up.
    // After a frame of 40 ms the next starts at once, and the one after it is due about 16.7 ms
    // later.
    _frameDue = steady_clock::now() + SpanOfSeconds(FrameSeconds);
}

// Returns at once when no request is under way, so quiet frames run as fast as they can. Otherwise
// it looks again and again until the reply is in or the frame's 16.7 ms have passed.
void Driver::LetRepliesCatchUp() {
    // A reply that takes longer than this is taken for one that never comes, such as a hung server's, and the clock
    // runs on without it.
    constexpr auto Patience = seconds(1);
    constexpr auto Look = microseconds(250);
    const auto due = steady_clock::now() + SpanOfSeconds(FrameSeconds);
    for (auto now = steady_clock::now(); now < due; now = steady_clock::now()) {
        const auto newest = NetworkWait::NewestBegun();
        if (!newest || now - *newest >= Patience) return;
        std::this_thread::sleep_for(Look);
    }
}
