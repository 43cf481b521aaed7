/*
 * Runs the game inside a Driver that lives from Launch to Quit, so a launch has to come before any
 * step, tap or report. Waiting is done by stepping frames until a condition holds. The events and
 * errors of each report are gathered here, for Events, TakeErrors and the check in Quit.
 */
#include "tests/support/game/Playthrough.h"

#include "engine/ui/UIQueries.h"
#include "tools/drive/RunStatus.h"

namespace {
std::optional<Vec2> ButtonPoint(const std::string& name) {
    for (const auto& button : UIQueries::ReachableButtons()) {
        if (button.name == name) return button.screenPoint;
    }
    return std::nullopt;
}
}  // namespace

// Quits the old game first, which checks its leftover errors. Events start afresh, but the data
// folder stays, so a relaunch finds what was stored.
void Playthrough::Launch(const Settings& settings, uint64_t seed) {
    Quit();
    _events.clear();
    driver = std::make_unique<Driver>(Options{settings, dataFolder.Path(), seed}, ClockStart(settings));
}

void Playthrough::Launch(const std::string& homeScene, uint64_t seed) {
    Launch(Settings{.homeScene = homeScene}, seed);
    // A scene without a status counts as `Init`, so the wait goes on until there is a run to ask.
    const auto running = [] { return RunStatus::Now().value_or(RunStatus{"Init"}).state != "Init"; };
    if (!StepUntil(running)) throw std::runtime_error("no run began in " + homeScene);
}

void Playthrough::Quit() {
    if (!driver) return;
    std::ranges::move(driver->Quit(), std::back_inserter(_errors));
    driver.reset();
    EXPECT_THAT(std::exchange(_errors, {}), testing::IsEmpty()) << "unexpected error lines";
}

bool Playthrough::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    // `done` is asked before the first step and once more after the last, so 0 seconds is a check
    // without a step.
    for (int left = RoundToInt(maxSeconds * Driver::FramesPerSecond); !done(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

bool Playthrough::StepUntilState(const std::string& state, double maxSeconds) {
    return StepUntil([&] { return RunStatus::Now().value_or(RunStatus()).state == state; }, maxSeconds);
}

void Playthrough::Tap(const std::string& button, double maxSeconds) {
    constexpr float RestPixels = 1;
    std::optional<Vec2> point;
    const auto atRest = [&] {
        // Compares this frame's place with the last one's. The first look never passes, and a
        // button that vanishes starts over.
        const auto before = std::exchange(point, ButtonPoint(button));
        return before && point && glm::distance(*before, *point) < RestPixels;
    };
    if (!StepUntil(atRest, maxSeconds)) throw std::runtime_error("no button " + button + " in " + ToJsonText(Report()));
    driver->Tap(button);
}

void Playthrough::Drag(Vec2 from, Vec2 to, int frames) {
    driver->finger.Press(from);
    // The press is already at `from`: 10 frames move to 0.1, 0.2 and so on of the way, and end on
    // `to`.
    for (int i = 1; i <= frames; ++i) driver->finger.Move(Lerp(from, to, static_cast<float>(i) / frames));
    driver->finger.Release();
    while (!driver->finger.IsIdle()) Step();
}

bool Playthrough::HasButton(const std::string& name) const { return ButtonPoint(name).has_value(); }

bool Playthrough::Shows(const std::string& text) const {
    return std::ranges::any_of(UIQueries::VisibleTexts(),
                               [&](const auto& shown) { return shown.find(text) != shown.npos; });
}

Json Playthrough::Report() {
    Json report = driver->Report();
    for (const Json& event : report["events"]) _events.push_back(event);
    for (const Json& error : report["errors"]) _errors.push_back(error.get<std::string>());
    return report;
}

std::vector<Json> Playthrough::Events(const std::string& name) {
    Report();
    std::vector<Json> found;
    for (const Json& event : _events) {
        if (event["name"] == name) found.push_back(event["params"]);
    }
    return found;
}

std::vector<std::string> Playthrough::TakeErrors() {
    Report();
    // Errors taken here no longer reach the check in Quit.
    return std::exchange(_errors, {});
}

void Playthrough::Shot(const std::string& name) {
    if (const char* folder = std::getenv("ZAVRIK_SHOTS"))
        driver->Shoot(std::filesystem::path(folder) / (name + ".png"));
}
