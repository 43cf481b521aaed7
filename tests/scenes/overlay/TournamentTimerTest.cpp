// The tournament's clock in a minigame: fed by hand, and fed by a challenge run from the server's time.
#include "app/SceneNames.h"
#include "app/audio/SoundsEnum.h"
#include "app/text/TextProvider.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "lobby/competition/prizes/DrellingTournamentsTimersPopup.h"
#include "lobby/controllers/ResourceSpendViewController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "scenes/overlay/TournamentTimer.h"
#include "tests/scenes/overlay/TestGames.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;

bool challengeRuns = false;

/// A run and the clock, on a canvas of their own.
void BuildClockOnly() {
    auto& manager = challengeRuns ? CreateObject("Run").AddComponent<ChallengeRun>()
                                  : CreateObject("Run").AddComponent<MinigameManager>();
    CreateObject("Game").AddComponent<IdleGame>();
    CreateMainCamera({0, 2, -5}, {});
    AddTournamentTimer(kit::ScreenCanvas("Overlay"));
    WireScene({manager});
}

// Looked up on each call, so after a relaunch it gives the popup of the new scene.
Ref<DrellingTournamentsTimersPopup> Clock() { return FindComponent<DrellingTournamentsTimersPopup>(); }
// Either sign counts, so a popup still on its way in is shown, and a false result needs both to be
// absent.
bool IsShown() { return Clock()->showHideAnimation->IsInEndState() || Clock()->IsVisible(); }
// True from the moment the animation leaves its begin state, and until it is back there.
bool IsShaking() { return !Clock()->shakeAnim->IsInBeginState(); }

class TournamentClock : public Playthrough {
protected:
    // Each call launches anew, so a test that calls it repeatedly has to quit in between.
    void Start(bool challenge) {
        challengeRuns = challenge;
        Launch(Settings{.homeScene = "Zavrik"});
        Scenes::Register(SceneNames::SplashSceneName, BuildClockOnly);
        Scenes::Register(SceneNames::ZavrikSceneName, BuildClockOnly);
        Step();
        FindRootContainer()->Load();
        FindRootContainer()->DependancyStart();
        Step(2);
    }
};

TEST_F(TournamentClock, ShowsFromFiveMinutesAndShakesFromTenSecondsOnce) {
    Start(false);
    EXPECT_FALSE(IsShown());
    struct Case {
        int seconds;
        bool shown, shaking;
    };
    // The rows go to one clock in this order, and each builds on the state left before it. The
    // limits are inclusive: 301 stays hidden and 300 shows, 11 is still and 10 shakes. At 400 the
    // text changes, yet both states hold.
    for (const Case& c : {Case{301, false, false}, Case{300, true, false}, Case{11, true, false}, Case{10, true, true},
                          Case{5, true, true}, Case{400, true, true}}) {
        SCOPED_TRACE(c.seconds);
        Clock()->OnTimeChanged(c.seconds);
        StepSeconds(0.5);
        EXPECT_EQ(IsShown(), c.shown);
        EXPECT_EQ(IsShaking(), c.shaking);
        EXPECT_EQ(Clock()->timeText->GetText(), TextProvider::ConvertTime(std::chrono::seconds(c.seconds)));
        if (c.seconds == 5) Shot("tournament_clock_shaking");
    }
    // Once shown it stays: the popup never hides by a later time.
    Clock()->Reset();
    Step();
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(IsShaking());
}

/// Offline there is no tournament to count down, whatever the run's mode.
TEST_F(TournamentClock, WithoutAServerNoRunFeedsIt) {
    for (const bool challenge : {false, true}) {
        Start(challenge);
        StepSeconds(2);
        EXPECT_FALSE(IsShown()) << challenge;
        // An empty text tells that no time came in. Being hidden would not, as 301 seconds sets
        // the text of a hidden clock.
        EXPECT_EQ(Clock()->timeText->GetText(), "") << challenge;
        Quit();
    }
}

// Differs from the clock's own scene by the whole overlay, which brings the rules, the results and
// a clock.
void BuildChallengeRun() {
    auto& manager = CreateObject("Run").AddComponent<ChallengeRun>();
    CreateObject("Game").AddComponent<IdleGame>();
    CreateMainCamera({0, 2, -5}, {});
    BuildOverlay({.gameKey = "Zavrik"});
    WireScene({manager});
}

/// A signed-in player who spends a ticket or a training ticket on the Zavrik game.
class TournamentClockOnline : public LobbyPlaythrough {
protected:
    void SetUp() override {
        // With Zavrik as the sole override, Play can take the first scheduled game without a
        // search.
        server.Command("versionFile",
                       {{"ScheduledGamesConfig", {{"OverrideScheduledGames", true}, {"GameOverrides", {"Zavrik"}}}}});
    }

    /// The run starts with about this many seconds left of the day's round.
    void Play(MinigameMode mode, int secondsLeft) {
        const auto enter = [this] {
            SignInToBareLobby([] { CreateObject("Spend").AddComponent<ResourceSpendViewController>(); });
        };
        // The player enters twice. The wallet and the clock are set in between, and the second
        // entry is the one that the run starts from.
        enter();
        server.Command("wallet", {{"ticket", 3}, {"trainingTicket", 3}});
        server.Command("clock", {{"seconds", secondsLeft}, {"beforeEndOf", "daily"}});
        enter();
        const int game = Get<ScheduledGamesController>().ScheduledGames()[0]->Id().Value();
        const auto spend = FindComponent<ResourceSpendViewController>();
        // The challenge scene is registered before the ticket is spent, because spending it leads
        // into that scene. A training ticket takes the scene already registered under the name.
        if (mode == MinigameMode::Challenge) {
            Scenes::Register(SceneNames::ZavrikSceneName, BuildChallengeRun);
            spend->SpentTicketAndPlayMinigame(game, "", {}, {}, "");
        } else {
            spend->SpentTrainingTicketAndPlayMinigame(game, "", {}, {}, "");
        }
        WaitForScene(SceneNames::ZavrikSceneName);
        ASSERT_TRUE(StepUntilState("Rules"));
    }
};

TEST_F(TournamentClockOnline, AChallengeRunCountsDownTheDaysRoundAndTheResultTakesTheScreen) {
    Play(MinigameMode::Challenge, 16);
    Tap("Play");
    ASSERT_TRUE(StepUntilState("Active"));
    // The load and the countdown took some of the seconds; from ten on, the clock shakes.
    ASSERT_TRUE(StepUntil([] { return IsShown() && IsShaking(); }, 16));
    StepSeconds(0.5);  // The HUD fades in.
    EXPECT_TRUE(Shows(Clock()->timeText->GetText()));
    Shot("tournament_clock_challenge");
    // ConvertTime of an empty duration is the text for zero. Ten seconds or fewer are left here,
    // so a limit of 15 is enough.
    ASSERT_TRUE(StepUntil([] { return Clock()->timeText->GetText() == TextProvider::ConvertTime({}); }, 15));
    // The report's sounds are searched as dumped text, so the sound's place in the list does not
    // matter.
    EXPECT_TRUE(StepUntil(
        [this] { return Report()["sounds"].dump().find(SoundsEnum::tournament_time_out) != std::string::npos; }, 1));
    FindComponent<MinigameManager>()->FinishGame();
    ASSERT_TRUE(StepUntilState("Results"));
    EXPECT_TRUE(StepUntil([] { return !IsShown() && !IsShaking(); }, 2));
}

TEST_F(TournamentClockOnline, ATrainingRunOrOneWithTimeToSpareShowsNoClock) {
    struct Case {
        MinigameMode mode;
        int secondsLeft;
    };
    // 60 seconds lie under the limit of 300, so a training run would show the clock if it were
    // fed. 3600 lie over it, so the challenge run sets the text but shows nothing.
    for (const Case& c : {Case{MinigameMode::Training, 60}, Case{MinigameMode::Challenge, 3600}}) {
        SCOPED_TRACE(c.secondsLeft);
        Play(c.mode, c.secondsLeft);
        StepSeconds(1.5);
        EXPECT_FALSE(IsShown());
        // Only a challenge run feeds it.
        EXPECT_EQ(Clock()->timeText->GetText().empty(), c.mode == MinigameMode::Training);
        Quit();
    }
}

}  // namespace
