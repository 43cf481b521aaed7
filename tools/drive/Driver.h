/// The whole game on a virtual 60 Hz clock, without display or sound device, for playthroughs and benchmarks.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/reactive/Subject.h"
#include "engine/time/DateTime.h"
#include "launcher/Options.h"
#include "tools/drive/TestPlayer.h"

class Window;
class World;

class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    /// Makes the world and starts the game in it, on a virtual clock that starts at `virtualStart`, or offline at one
    /// fixed moment. With a server in the settings and no `virtualStart`, frames keep real time, since the server's
    /// clock keeps the machine's. With both, a frame waits for replies on their way as long as it would in real time.
    explicit Driver(const Options& options, std::optional<DateTime> virtualStart = std::nullopt);
    ~Driver();

    void Step(int frames = 1);
    /// Touches a button and runs the frames that takes. Throws when no touch would reach it.
    void Tap(const std::string& button);
    /// Holds a key down for the next frame.
    void PressKey(Key key);
    /// Gives the finger to each scene's own test player, or takes it back.
    void SetBot(bool on);
    /// Gives the finger to another player; null takes it back.
    void SetPlayer(std::unique_ptr<TestPlayer> player);
    void SetDrawing(bool on) { _drawing = on; }
    /// Draws the present frame into a PNG file.
    void Shoot(const std::filesystem::path& file);

    /// What can be seen now, and the events, sounds and errors since the last report.
    Json Report();
    /// Ends the game as closing its window does, and gives the errors since the last report.
    std::vector<std::string> Quit();
    bool QuitRequested() const;
    /// The game's exit status, once it has asked to quit.
    int ExitStatus() const;

    Finger finger;
    /// Every line of the log, of any level.
    Subject<std::string> logged;
    /// After each frame, with the wall clock that it has come to.
    Subject<DateTime> frameEnded;

private:
    void RunFrame();
    void KeepRealTime();
    void LetRepliesCatchUp();

    /// Made at the first drawing, and outlives the world's textures.
    std::unique_ptr<Window> _window;
    std::unique_ptr<World> _world;
    Lifetime _watches;

    std::unique_ptr<TestPlayer> _player;
    bool _bot = false, _drawing = false, _realTime, _online;
    std::chrono::steady_clock::time_point _frameDue;
    std::vector<Key> _keysDown;

    Json _events = Json::array();
    std::vector<std::string> _errors;
};
