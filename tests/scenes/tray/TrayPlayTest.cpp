/*
 * Plays runs of the tray from start to results, by bot, with no input or by direct calls, and
 * checks attempts, reported events, stored values and the passage between rules, countdown, play,
 * pause and results. Tests step until a named state or condition is reached, then read the game,
 * the status or the event list. The player exists only while a run is on, so code that outlasts a
 * run has to ask Game().Player() first.
 */
#include <set>

#include "app/wiring/MainEventHandler.h"
#include "app/wiring/NetworkEvents.h"
#include "engine/physics/PhysicsBody.h"
#include "tests/scenes/tray/TrayPlaythrough.h"
#include "tools/drive/Commands.h"

namespace TrayGame {

using TrayPlay = TrayPlaythrough;

TEST_F(TrayPlay, TestPlayerLastsNinetySecondsThroughForksAndSceneries) {
    Start();
    driver->SetBot(true);
    std::set<EnvironmentTypes> sceneries;
    // Starts with the single line and grows only when the count changes, so three entries mean at
    // least two changes, such as 1, 2, 1.
    std::vector<int> lineCounts{1};
    ASSERT_TRUE(StepUntil(
        [&] {
            // A lost run has no player. Stopping here avoids reaching through an empty reference
            // and lets the attempts check below report the losses.
            if (!Game().Player()) return true;
            sceneries.insert(Course().environmentType.Value());
            if (Player().PlayerLines().Count() != lineCounts.back())
                lineCounts.push_back(Player().PlayerLines().Count());
            return Game().GameTimeSecondsElapsed().Value() >= 90;
        },
        95));

    EXPECT_EQ(Game().AttemptsLeft().Value(), 3) << Json(Events("traygame_chunk_fail"));
    EXPECT_GE(lineCounts.size(), 3u);
    EXPECT_GE(sceneries.size(), 2u);
    EXPECT_GE(Game().GetGameDataParam("COLLECTNUGGETS"), 3);
    EXPECT_GE(Game().GetGameDataParam("OBSTACLECOUNT"), 25);
    EXPECT_LE(Course().SpawnedChunks().Count(), 9);
}

TEST_F(TrayPlay, NeverJumpingLosesThreeAttemptsAndFinishesOnce) {
    Start();
    ASSERT_TRUE(StepUntilState("Results", 29));
    const std::vector<Json> losses = Events("traygame_chunk_fail");
    ASSERT_EQ(losses.size(), 3u);
    // The event carries the attempts left after the loss, as text: 3 becomes "2".
    EXPECT_EQ(losses[0]["life_count"], "2");
    EXPECT_NE(losses[2]["chunkname"], "null");
    EXPECT_GT(Game().GetGameDataParam("DISTANCE"), 300);
    EXPECT_FALSE(Game().Player());

    // The run is already finished, so a second call must not report another finish.
    Game().FinishGame();
    Step(5);
    EXPECT_EQ(Events("minigame_finish").size(), 1u);
}

TEST_F(TrayPlay, PauseInMidFlightCostsNothing) {
    StartSliding();
    Game().PlayerJump();
    Step(10);
    ExpectPauseCostsNothing();
    EXPECT_TRUE(StepUntil([] { return Line().IsOnTheGround().Value(); }, 2));
}

TEST_F(TrayPlay, ThePausePopupTakesNoTouchBeforeItIsShown) {
    StartSliding();
    RunCommand(*driver, "focus off");
    // Two steps after focus is lost the game is already paused, but Continue is not yet offered
    // and a tap on it must be answered with an error.
    const Json unseen = RunCommand(*driver, "step 2");
    EXPECT_EQ(unseen["state"], "Pause");
    EXPECT_THAT(unseen["buttons"], testing::Not(testing::Contains("Continue")));
    EXPECT_TRUE(RunCommand(*driver, "tap Continue").contains("error"));
    RunCommand(*driver, "focus on");
    // Getting focus back does not resume play by itself; only the tap on Continue leads on to the
    // countdown.
    EXPECT_EQ(RunCommand(*driver, "step 60")["state"], "Pause");
    Tap("Continue");
    EXPECT_TRUE(StepUntilState("Countdown"));
}

TEST_F(TrayPlay, LostConnectionStopsTheItemsUntilPlayGoesOn) {
    StartSliding();
    MainEventHandler::AddToEventStream(Lobby::Connection::NetworkConnectionEvent(false));
    // Gives the event a few steps to take effect before the position is noted, as the comparison
    // after it is exact.
    Step(3);
    const float x = Item(0).ItemRigidBody().Position().x;
    StepSeconds(1);
    EXPECT_EQ(Item(0).ItemRigidBody().Position().x, x);

    MainEventHandler::AddToEventStream(Lobby::Connection::NetworkConnectionEvent(true));
    Tap("Continue");
    WaitForPlay();
    StepSeconds(0.5);
    // Half a second at about 50 units a second makes 25. A jump forward to make up for the lost
    // time would land far beyond the allowance of 4.
    EXPECT_NEAR(Item(0).ItemRigidBody().Position().x, x + 25, 4);
}

TEST_F(TrayPlay, TheRulesAndTheCountdownKeepTimeGoing) {
    Launch("TrayGame");
    ASSERT_EQ(Status().state, "Rules");
    EXPECT_EQ(Time::Scale(), 1);
    Tap("Play");
    ASSERT_TRUE(StepUntilState("Countdown", 2));
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(StepUntilState("Active", 5));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TrayPlay, TheTotalScoreIsForgottenOnlyAtTheFirstTrayOfAProgramStart) {
    // Gives a null value when nothing is stored, which is how the tests below tell a forgotten
    // total from a kept one.
    const auto total = [this] { return Report()["stored"].value("TrayGame_total_score", Json()); };
    Start();
    StepSeconds(2);
    // Each loss of a head costs one attempt, so three end the run without waiting for obstacles.
    for (int attempt = 0; attempt < 3; ++attempt) Player().RemovePlayerItem(Item(0));
    ASSERT_TRUE(StepUntilState("Results", 2));
    const Json first = total();
    ASSERT_FALSE(first.is_null());
    PlayAgain();
    EXPECT_EQ(total(), first);

    Launch("TrayGame");
    EXPECT_TRUE(total().is_null());
    EXPECT_TRUE(Report()["stored"].contains("TrayGameShowGameRulesCount"));  // The rest was kept.
}

TEST_F(TrayPlay, AContinueRestoresTheAttemptsUnreportedAndHoldsThePlayerUntilPlay) {
    StartSliding();
    Player().RemovePlayerItem(Item(0));
    ASSERT_EQ(Events("traygame_chunk_fail").size(), 1u);
    Game().OnContinueGameAccepted();
    EXPECT_EQ(Game().AttemptsLeft().Value(), 3);
    EXPECT_TRUE(Player().IsPaused.Value());
    const float x = Player().PositionX();
    StepSeconds(1);
    EXPECT_EQ(Player().PositionX(), x);
    WaitForPlay();
    Step(2);
    EXPECT_FALSE(Player().IsPaused.Value());
    EXPECT_GT(Player().PositionX(), x);
    // Still the one loss from before: giving the attempts back must not be reported as another.
    EXPECT_EQ(Events("traygame_chunk_fail").size(), 1u);
}

TEST_F(TrayPlay, RunsStayFlat) {
    Start();
    const auto crashThrice = [] {
        for (int attempt = 0; attempt < 3; ++attempt) Player().RemovePlayerItem(Item(0));
    };
    ExpectRunsStayFlat(crashThrice, 250, 10);
}

}  // namespace TrayGame
