// What holds for every minigame in the table of scenes.
#include "engine/input/Gestures.h"
#include "launcher/SceneTable.h"
#include "tests/support/game/MinigamePlaythrough.h"
#include "tests/support/game/Monkey.h"

namespace {
std::vector<std::string> Minigames() {
    std::vector<std::string> names = HomeSceneNames();
    // Takes out the lobby, which is a home scene but no minigame.
    std::erase(names, "MainScene");
    return names;
}

class EveryGame : public MinigamePlaythrough, public testing::WithParamInterface<std::string> {};

TEST_P(EveryGame, SurvivesRandomInput) {
    // The game and the monkey share one seed, so a failed run can be repeated with the same test
    // flag: --gtest_random_seed=41 gives 42, and no flag gives 1.
    const auto seed = static_cast<uint32_t>(1 + GTEST_FLAG_GET(random_seed));
    StartRun(GetParam(), seed);
    Monkey(*driver, seed, GetParam()).PlayFor(120);
}

TEST_P(EveryGame, OneSeedGivesOneRunAndNoTextIsMissing) {
    std::vector<Json> reports;
    for (int run = 0; run < 2; ++run) {
        Quit();
        // The folder is emptied after Quit and before the launch, so the second run does not start
        // from what the first one saved.
        std::filesystem::remove_all(dataFolder.Path());
        Launch(GetParam(), 7);
        StepSeconds(2);
        EXPECT_FALSE(Shows(">")) << Report()["texts"];
        WaitForPlay();
        driver->SetBot(true);
        StepSeconds(12);
        reports.push_back(Report());
    }
    for (const char* field : {"frame", "score", "attempts", "objects", "texts", "sounds"}) {
        EXPECT_EQ(reports[0][field], reports[1][field]) << field;
    }
}

TEST_P(EveryGame, ATapOnTheRunsControlsReachesNoGameBeneath) {
    Launch(GetParam());
    std::vector<std::string> reached;
    std::string tapped;
    // Notes which button was being tapped when a touch reached the game. The name is therefore set
    // before the tap, and two frames pass before it can change.
    const Subscription touches = Gestures::TouchStart().Subscribe([&](const Gesture&) { reached.push_back(tapped); });
    const auto tap = [&](const std::string& button) {
        tapped = button;
        Tap(button);
        Step(2);
    };
    // A game that opens without its rules has no Play to tap.
    if (Status().state == "Rules") tap("Play");
    WaitForPlay();
    tap("Pause");
    tap("Continue");
    WaitForPlay();
    tap("Pause");
    tap("Quit");
    EXPECT_TRUE(StepUntilState("Results"));
    EXPECT_THAT(reached, testing::IsEmpty()) << "the game took these taps as its own";
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(Minigames()), [](const auto& info) { return info.param; });
}  // namespace
