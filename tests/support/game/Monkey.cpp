#include "tests/support/game/Monkey.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIQueries.h"
#include "tools/drive/RunStatus.h"

namespace {
constexpr double LongestWithoutButtons = 45;
/// From anywhere, back keys and taps bring the player home within this.
constexpr double LongestWayOut = 60;
/// The buttons that a player who wants out tries first, best first.
constexpr std::string_view WaysOut[] = {"MainMenu",  "Quit",     "Skip",    "Close",         "CloseOffer",
                                        "MessageOK", "RewardOK", "Collect", "MessageCancel", "RewardCancel",
                                        "Done",      "Accept",   "Pause"};
/// And those that lead further in. A game of its own starts again from its results, so that is a way out there.
constexpr std::string_view WaysIn[] = {"Continue", "Play", "Buy", "BuyOffer", "WatchOffer", "OpenOffer"};
/// Every run ends and every screen of it is left before long, even with no skill at all.
constexpr double LongestWithoutProgress = 300;

/// What the screen shows, without the events and sounds of the whole soak.
std::string Where(Driver& driver) {
    Json report = driver.Report();
    for (const char* field : {"events", "sounds", "stored"}) report.erase(field);
    return ToJsonText(report);
}

std::optional<std::tuple<std::string, int, int>> Progress() {
    const auto status = RunStatus::Now();
    if (!status) return std::nullopt;
    return std::tuple(status->state, status->score, status->attempts);
}
}  // namespace

Monkey::Monkey(Driver& driver, uint32_t seed, std::string home)
    : _driver(driver), _random(seed), _home(std::move(home)) {}

void Monkey::PlayFor(double seconds) {
    if (const char* minutes = std::getenv("ZAVRIK_MONKEY_MINUTES")) seconds = 60 * std::stod(minutes);
    const double end = Time::RealNow() + seconds;
    auto progress = Progress();
    double lastButton = Time::RealNow(), lastProgress = lastButton;
    double wantOut = lastButton + Between(30, 90);
    while (Time::RealNow() < end && !_driver.QuitRequested()) {
        if (Time::RealNow() >= wantOut) {
            ExpectWayOut();
            if (testing::Test::HasFatalFailure()) return;
            wantOut = Time::RealNow() + Between(60, 120);
        }
        DoSomething();
        if (!UIQueries::ReachableButtons().empty()) lastButton = Time::RealNow();
        ASSERT_LT(Time::RealNow() - lastButton, LongestWithoutButtons) << "stuck: " << Where(_driver);
        if (const auto now = Progress(); !now || std::exchange(progress, now) != now) lastProgress = Time::RealNow();
        ASSERT_LT(Time::RealNow() - lastProgress, LongestWithoutProgress) << "no way on: " << Where(_driver);
    }
    _driver.finger.Release();
    _driver.Step(2);
}

void Monkey::DoSomething() {
    const int roll = Between(1, 100);
    if (roll <= 14) {
        TapAnyButton();
    } else if (roll <= 45) {
        _driver.finger.Press(AnyPoint());
        _driver.finger.Release();
    } else if (roll <= 70) {
        Drag();
    } else if (roll <= 90) {
        _driver.finger.Press(AnyPoint());
        _driver.Step(Between(1, 150));
    } else if (roll <= 97) {
        constexpr Key keys[] = {Key::Escape, Key::Space, Key::Enter, Key::Backspace};
        _driver.PressKey(keys[Between(0, std::size(keys) - 1)]);
        Input::Type("<b>å");
    } else {
        World::Current().SetFocus(false);
        _driver.Step(Between(0, 40));
        World::Current().SetFocus(true);
    }
    _driver.Step(Between(1, 4) == 1 ? Between(1, 3) : Between(4, 45));
}

void Monkey::ExpectWayOut() {
    _driver.finger.Release();
    bool homeLoaded = false;
    const Subscription loads = Scenes::Loaded().Subscribe([&](const std::string& name) { homeLoaded = name == _home; });
    homeLoaded = false;  // The subscription replays the present scene.
    const double giveUp = Time::RealNow() + LongestWayOut;
    while (!AtHome(homeLoaded) && !_driver.QuitRequested()) {
        ASSERT_LT(Time::RealNow(), giveUp) << "no way out: " << Where(_driver);
        if (Between(1, 3) == 1) _driver.PressKey(Key::Escape);
        std::vector<std::string> buttons;
        for (const auto& button : UIQueries::ReachableButtons()) buttons.push_back(button.name);
        const auto out =
            std::ranges::find_if(WaysOut, [&](auto name) { return std::ranges::count(buttons, name) > 0; });
        // A way in only when there is nothing else, as from the rules of a game begun in the lobby.
        std::vector<std::string> others = buttons;
        std::erase_if(others, [](const std::string& name) { return std::ranges::count(WaysIn, name) > 0; });
        if (!others.empty()) buttons = others;
        if (out != std::end(WaysOut) && Between(1, 4) > 1) {
            _driver.finger.TapButton(std::string(*out));
        } else if (!buttons.empty()) {
            _driver.finger.TapButton(buttons[Between(0, static_cast<int>(buttons.size()) - 1)]);
        }
        _driver.Step(Between(10, 40));
    }
}

bool Monkey::AtHome(bool homeLoaded) const {
    if (Scenes::ActiveName() != _home || Scenes::LoadProgress() < 1) return false;
    const auto status = RunStatus::Now();
    // The lobby, with no popup over its tabs.
    if (!status)
        return std::ranges::any_of(UIQueries::ReachableButtons(),
                                   [](auto& button) { return button.name == "GameTab"; });
    // A game's menu: its rules, or the countdown of a run that its scene has just begun.
    return status->state == "Rules" || (homeLoaded && status->state == "Countdown");
}

void Monkey::TapAnyButton() {
    const auto buttons = UIQueries::ReachableButtons();
    if (buttons.empty()) return;
    const std::string name = buttons[Between(0, static_cast<int>(buttons.size()) - 1)].name;
    // Sometimes twice in a row, as an impatient player does.
    for (int taps = Between(1, 5) == 1 ? 2 : 1; taps > 0; --taps) _driver.finger.TapButton(name);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    const int frames = Between(2, 30);
    _driver.finger.Press(from);
    for (int frame = 1; frame <= frames; ++frame)
        _driver.finger.Move(Lerp(from, to, static_cast<float>(frame) / frames));
    if (Between(0, 2) > 0) _driver.finger.Release();
    _driver.Step(frames);
}
