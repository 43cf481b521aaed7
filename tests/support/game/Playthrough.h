/// The fixture for tests that meet the whole game as a player does: through the driver, by touches.
/// A test fails on any error line that it does not claim with TakeErrors.
#pragma once

#include "tests/support/EngineTest.h"
#include "tools/drive/Driver.h"

class Playthrough : public testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Starts the game, or restarts it on the same data folder, on the clock that ClockStart gives.
    void Launch(const Settings& settings, uint64_t seed = 1);
    /// Starts the game offline with this home scene, and steps until a run there has left `Init`.
    void Launch(const std::string& homeScene, uint64_t seed = 1);
    void Quit();

    void Step(int frames = 1) { driver->Step(frames); }
    void StepSeconds(double seconds) { Step(RoundToInt(seconds * Driver::FramesPerSecond)); }
    /// Steps until `done`, and says whether that came within so many seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30);
    [[nodiscard]] bool StepUntilState(const std::string& state, double maxSeconds = 30);
    /// Waits until a touch would reach the button and it has come to rest, and taps it. Throws if it never does.
    void Tap(const std::string& button, double maxSeconds = 15);
    /// Drags between two fractions of the screen and lets go.
    void Drag(Vec2 from, Vec2 to, int frames = 10);

    bool HasButton(const std::string& name) const;
    /// Whether a visible text contains this.
    bool Shows(const std::string& text) const;
    /// The driver's report; its events and sounds are those since the last one.
    Json Report();
    /// The analytics events of this name since the launch, each as its parameters.
    std::vector<Json> Events(const std::string& name);
    std::vector<std::string> TakeErrors();
    /// Saves a screenshot as NAME.png in the folder that ZAVRIK_SHOTS names, if it is set.
    void Shot(const std::string& name);

    /// Where the virtual clock of a launch with these settings starts. None starts an offline game at the driver's one
    /// moment, and has a game with a server keep real time.
    virtual std::optional<DateTime> ClockStart(const Settings&) { return std::nullopt; }

    TemporaryFolder dataFolder;
    std::unique_ptr<Driver> driver;

private:
    std::vector<Json> _events;
    std::vector<std::string> _errors;
};
