/*
 * Plays runs of a bare game under the overlay and checks what the player sees and what is stored.
 * The fixture launches with one scene builder registered under both the splash and the home name,
 * starts the container by hand and waits for the rules. From there the tests move on by taps,
 * presses and simulated time through the states Rules, Active, Pause and Results. One global flag
 * chooses a plain or a challenge run and has to be set before the scene is built.
 */
#include "scenes/overlay/Overlay.h"

#include "app/SceneNames.h"
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/UIQueries.h"
#include "lobby/competition/results/TrainingChallengeResultPopup.h"
#include "minigames/framework/MinigameInstance.h"
#include "minigames/framework/MinigameManager.h"
#include "scenes/kit/Kit.h"
#include "tests/scenes/overlay/TestGames.h"
#include "tests/support/game/Playthrough.h"

using testing::ElementsAre;

namespace {

/// Every press on the touch surface costs an attempt.
class Minefield : public IdleGame {
public:
    void Press() { OnAttemptFailed(); }
};

// Read when the scene is built. The builder takes no arguments, so a fixture has to set this
// before the launch.
bool challengeRuns = false;

void BuildMinefield() {
    auto& manager = challengeRuns ? CreateObject("Run").AddComponent<ChallengeRun>()
                                  : CreateObject("Run").AddComponent<MinigameManager>();
    auto& game = CreateObject("Game").AddComponent<Minefield>();
    CreateMainCamera({0, 2, -5}, {});
    const Overlay overlay = BuildOverlay({.gameKey = "Zavrik"});
    kit::TouchArea(overlay.touchLayer, "Touch").onPress.AddListener(game, &Minefield::Press);
    WireScene({manager});
}

class OverlayTest : public Playthrough {
protected:
    void SetUp() override {
        Launch(Settings{.homeScene = "Zavrik"});
        // Stored before the scene loads, so that the rules can show it as the best.
        StoredSettings::SetInt("HighScore", 1234);
        // In place of the first scene, so that nothing of the app stands around the overlay.
        Scenes::Register(SceneNames::SplashSceneName, BuildMinefield);
        Scenes::Register(SceneNames::ZavrikSceneName, BuildMinefield);
        Step();
        FindRootContainer()->Load();
        FindRootContainer()->DependancyStart();
        ASSERT_TRUE(StepUntilState("Rules"));
    }

    void StartPlaying() {
        Tap("Play");
        ASSERT_TRUE(StepUntilState("Active"));
        StepSeconds(0.5);
    }

    void TapScreen(Vec2 point) { Drag(point, point, 1); }

    /// Plays until the result opens with this score.
    void Score(int points) {
        StartPlaying();
        auto game = FindComponent<Minefield>();
        game->OnAddScore(points, nullptr);
        // A run has three attempts, so the third press ends it. The points go first, while the run
        // is still active.
        for (int attempt = 0; attempt < 3; ++attempt) game->Press();
        ASSERT_TRUE(StepUntilState("Results"));
    }

    // Counts the hearts whose first child is scaled above one half, which sorts a heart caught in
    // mid-animation to its nearer end. Inactive objects are searched too, so a hidden row is still
    // found.
    static int Hearts() {
        const auto isFull = [](const Ref<SceneObject>& hollow) { return hollow->Child(0).LocalScale().x > 0.5f; };
        return static_cast<int>(std::ranges::count_if(FindObject("Hearts", Include::Inactive)->Children(), isFull));
    }
};

TEST_F(OverlayTest, ARunGoesFromItsRulesToItsResultByTouchesAlone) {
    StepSeconds(3);
    Shot("rules");
    EXPECT_TRUE(Shows("Goose Run"));
    EXPECT_TRUE(Shows("1234"));
    EXPECT_FALSE(Shows(">"));
    TapScreen({0.5f, 0.5f});
    Tap("Play");
    StepSeconds(2);
    Shot("countdown");
    // ElementsAre wants exactly these texts in this order, so a leftover of the rules would fail
    // here.
    EXPECT_THAT(UIQueries::VisibleTexts(), ElementsAre("Get ready!", "2"));
    ASSERT_TRUE(StepUntilState("Active"));

    // Each pass reads the hearts before it taps: 3, 2, 1. The first 3 also shows that the tap on
    // the rules cost nothing, and the third tap uses the last attempt.
    for (const int hearts : {3, 2, 1}) {
        StepSeconds(1);
        EXPECT_EQ(Hearts(), hearts);
        if (hearts == 2) Shot("hud");
        TapScreen({0.5f, 0.5f});
    }
    ASSERT_TRUE(StepUntil([&] { return HasButton("PlayAgain"); }));
    StepSeconds(1);
    Shot("result");
    EXPECT_FALSE(HasButton("Pause"));
}

TEST_F(OverlayTest, OfflineTheResultOffersOnlyAnotherRun) {
    Score(40);
    StepSeconds(4);
    EXPECT_EQ(Report()["buttons"], Json::array({"PlayAgain"}));
    EXPECT_FALSE(Shows("Main Menu"));

    // Its button is hidden offline, where the run carries no ticket's proof to name a wheel by.
    FindComponent<TrainingChallengeResultPopup>(Include::Inactive)->OnGoToRouletteClick();
}

/// How a result's score reaches the stored best, whichever way the count-up ends.
struct BestCase {
    const char* name;
    bool challenge;
    int score;
    int storedBefore;
    enum class End { Watched, Skipped, Left } end;
    int storedAfter;

    // GoogleTest calls this to print a parameter, which would otherwise show as raw bytes.
    friend void PrintTo(const BestCase& test, std::ostream* out) { *out << test.name; }
};

class ResultBest : public OverlayTest, public testing::WithParamInterface<BestCase> {
protected:
    // The flag comes before the base set-up, which builds the scene, and the best comes after it,
    // since the base stores 1234.
    void SetUp() override {
        challengeRuns = GetParam().challenge;
        OverlayTest::SetUp();
        StoredSettings::SetInt("HighScore", GetParam().storedBefore);
    }
    void TearDown() override {
        // The flag outlives the fixture and would turn the next test's run into a challenge.
        challengeRuns = false;
        OverlayTest::TearDown();
    }
};

TEST_P(ResultBest, IsStoredAndShownButNeverLowered) {
    using enum BestCase::End;
    const BestCase& test = GetParam();
    Score(test.score);
    StepSeconds(1.3);  // Into the count-up.
    if (test.end == Skipped) {
        Tap("Skip");
        Step();
        EXPECT_TRUE(Shows(std::to_string(test.storedAfter)));
    } else if (test.end == Left) {
        FindRootContainer()->Dispose();  // As a change of scene does.
        Step();
    } else {
        StepSeconds(6);
        EXPECT_TRUE(Shows(std::to_string(test.storedAfter)));
    }
    EXPECT_EQ(StoredSettings::GetInt("HighScore"), test.storedAfter);
}

// In a plain run 120 replaces 100, and 50 leaves it. In a challenge 50 counts as 100, which beats
// 60, while the bare 50 would not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultBest,
    testing::Values(BestCase{"TrainingWatched", false, 120, 100, BestCase::End::Watched, 120},
                    BestCase{"TrainingSkipped", false, 120, 100, BestCase::End::Skipped, 120},
                    BestCase{"TrainingLeft", false, 120, 100, BestCase::End::Left, 120},
                    BestCase{"LowerSkipped", false, 50, 100, BestCase::End::Skipped, 100},
                    BestCase{"LowerLeft", false, 50, 100, BestCase::End::Left, 100},
                    BestCase{"ChallengeWatchedIsDoubled", true, 50, 60, BestCase::End::Watched, 100},
                    BestCase{"ChallengeSkippedIsDoubled", true, 50, 60, BestCase::End::Skipped, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlayTest, PausingCostsNoAttemptAndTheUnseenQuitButtonCannotBeHit) {
    StartPlaying();
    Tap("Pause");
    StepSeconds(1);
    Shot("pause");
    const auto buttons = UIQueries::ReachableButtons();
    const auto quit = std::ranges::find(buttons, "Quit", &UIQueries::ReachableButton::name);
    ASSERT_NE(quit, buttons.end());
    Tap("Continue");
    ASSERT_TRUE(StepUntilState("Active"));

    Tap("Pause");
    // Dividing by the screen's size turns the point into the fractions that TapScreen takes. The
    // test lets no time pass between the two taps, so this one falls where Quit will be before it
    // can be used.
    TapScreen(quit->screenPoint / Screen::Size());
    StepSeconds(1);
    EXPECT_EQ(Report()["state"], "Pause");
    EXPECT_EQ(Report()["attempts"], 3);
    Tap("Quit");
    EXPECT_TRUE(StepUntilState("Results"));
}

}  // namespace
