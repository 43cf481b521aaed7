/*
 * Plays whole runs of roll-jump in simulated time and checks the climb, misses, respawns, pauses
 * and continues. Each case starts a run through the playthrough fixture, hands the ball to the bot
 * or to a player that steers off the balloons, and steps until a condition holds or a time limit
 * runs out. Checks then read the live game objects and the run's status. Order matters: a value to
 * compare with is saved before the steps that change it, and the ball is let go wherever an
 * untouched ball is needed.
 */
#include "minigames/framework/MinigameManager.h"
#include "tests/scenes/roll_jump/RollJumpPlaythrough.h"

namespace RollJumpGame {
namespace {
using testing::HasSubstr;
using testing::Not;

/// The height of the fiftieth balloon of the column.
constexpr float FiftiethBalloon = PlatformGenerator::PLATFORM_START_HEIGHT + 49 * 5;

// Searches again from one character past each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

using RollJumpPlay = RollJumpPlaythrough;

// The goal is the start height plus 245, since the fiftieth balloon is 49 gaps of 5 above the
// first.
TEST_F(RollJumpPlay, TestPlayerClimbsPastFiftyBalloonsAndRidesARocket) {
    Start();
    driver->SetBot(true);
    int rockets = 0;
    bool wasInRocket = false;
    float nextShot = 20;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The order of the tests makes each ride count once. The latch is set only while the
            // ball is in a long jump, and the counter goes up only when the latch was still clear.
            // The picture is for the first ride alone, half a second in; those steps run inside
            // the condition, so the game moves on before the height is read below.
            if (Ball().IsInLongJump() && !std::exchange(wasInRocket, true) && ++rockets == 1) {
                StepSeconds(0.5);
                Shot("rolljump-rocket");
            }
            if (!Ball().IsInLongJump()) wasInRocket = false;
            // Pictures are taken on passing 20, 80, 140 and so on, named rolljump-020,
            // rolljump-080, rolljump-140. At most one is taken per check.
            if (Height() >= nextShot) {
                Shot(fmt::format("rolljump-{:03.0f}", nextShot));
                nextShot += 60;
            }
            // A lost attempt ends the wait too, so a failed climb stops early instead of using up
            // the 240 seconds. The check of the attempts below tells the two endings apart.
            return Height() > FiftiethBalloon + 2 || Status().attempts < 3;
        },
        240))
        << "stopped at " << Height();
    EXPECT_EQ(Status().attempts, 3);
    EXPECT_GE(rockets, 1);
    EXPECT_GE(Game().curScore, 2 * 50);
    EXPECT_GE(Status().score, Game().curScore);
    // Balloons left far below are gone, so the column never grows long.
    EXPECT_LE(FindComponents<PlatformController>().size(), 12u);
}

TEST_F(RollJumpPlay, SteeringOffTheBalloonsLosesThreeAttemptsAndReachesTheResult) {
    Start();
    PlayWith(std::make_unique<SteeringOffPlayer>());
    ASSERT_TRUE(StepUntil([] { return Status().attempts == 2; }, 20));
    // The sounds are counted in the report's JSON text, so a clip name counts wherever it occurs
    // there.
    const std::string sounds = Report()["sounds"].dump();
    // The attempt and the miss itself each play the miss sound.
    EXPECT_EQ(Count(sounds, "rolljump_misc_missed"), 2) << sounds;
    Shot("rolljump-miss");
    ASSERT_TRUE(StepUntil([] { return Status().attempts == 1; }, 20));
    // The result is dropped on purpose. Reading the report here takes away the sounds of the first
    // two misses, so that the one read after the results holds the last miss alone.
    Report();
    ASSERT_TRUE(StepUntilState("Results", 40));
    EXPECT_EQ(Status().attempts, 0);
    EXPECT_TRUE(Game().AttemptsOver());
    // The last miss plays the miss once, then the end of the run, and puts nothing back.
    const std::string last = Report()["sounds"].dump();
    EXPECT_EQ(Count(last, "rolljump_misc_missed"), 1) << last;
    EXPECT_EQ(Count(last, "rolljump_misc_gameover"), 1) << last;
    EXPECT_FALSE(Game().IsRespawning());
}

TEST_F(RollJumpPlay, TheTallyLeavesOutTheMultiplierThatTheShownScoreHas) {
    Start();
    // With a multiplier of 2, a tally of 12 must show as 24. The tally keeps running in single
    // points, so the two numbers differ by exactly this factor.
    FindComponent<MinigameManager>()->SetScoreMultiplier(2);
    driver->SetBot(true);
    ASSERT_TRUE(StepUntil([] { return Game().curScore >= 12; }, 30));
    EXPECT_EQ(Status().score, 2 * Game().curScore);
    EXPECT_TRUE(Shows(std::to_string(Status().score)));
}

TEST_F(RollJumpPlay, AMissPutsTheBallBackAfterASecondOnTheLaunchBalloons) {
    Start();
    driver->SetBot(true);
    ASSERT_TRUE(StepUntil([] { return Game().curScore >= 6; }, 30));
    PlayWith(std::make_unique<SteeringOffPlayer>());
    // The miss sets isGameOver at once, while the respawn is still to come, which gives the moment
    // from which the second is measured.
    ASSERT_TRUE(StepUntil([] { return Game().isGameOver; }, 15));
    ASSERT_TRUE(Game().IsRespawning());
    // Letting go takes two steps of its own. Together with the 0.9 seconds they must stay under
    // the one-second wait, and the 0.2 seconds after them must go past it.
    LetGo();
    StepSeconds(0.9);
    EXPECT_EQ(Ball().State(), BallStates::Dead);
    StepSeconds(0.2);
    // Low down the column is rebuilt from the bottom and the camera glides home.
    EXPECT_EQ(Ball().State(), BallStates::Respawning);
    EXPECT_EQ(Height(), 0);
    ASSERT_TRUE(StepUntil([] { return Ball().State() == BallStates::Alive; }, 5));
    EXPECT_EQ(RigHeight(), 0);
    EXPECT_EQ(Generator().Instances().front()->Position().y, PlatformGenerator::PLATFORM_START_HEIGHT);
    EXPECT_EQ(Status().attempts, 2);
    // Nobody steers during these three seconds, so a ball put back beside the launch balloons
    // would fall and cost an attempt.
    StepSeconds(3);
    EXPECT_EQ(Status().attempts, 2) << "the launch balloons catch an untouched ball";
}

TEST_F(RollJumpPlay, AMissHighUpRespawnsAtABalloonWithTheRocket) {
    Start();
    driver->SetBot(true);
    // Waits for the camera to be above 60 with no rocket under way, so that the miss which follows
    // is a high one and starts from ordinary bouncing.
    ASSERT_TRUE(StepUntil([] { return RigHeight() > 60 && !Ball().IsInLongJump(); }, 90));
    PlayWith(std::make_unique<SteeringOffPlayer>());
    ASSERT_TRUE(StepUntil([] { return Ball().State() == BallStates::Respawning; }, 15));
    // Saved at the very moment of the respawn, as the height that the camera must still have once
    // the ball is alive.
    const float rig = RigHeight();
    const double respawned = Time::Now();
    EXPECT_GT(Height(), 5);
    EXPECT_EQ(Height(), Game().spawnPosition);
    driver->SetBot(true);
    ASSERT_TRUE(StepUntil([] { return Ball().State() == BallStates::Alive; }, 5));
    // The camera settles where it is, which takes a second all the same.
    EXPECT_GE(Time::Now() - respawned, 1);
    EXPECT_TRUE(Ball().IsInLongJump());
    EXPECT_NEAR(RigHeight(), rig, 0.5);
    EXPECT_TRUE(StepUntil([rig] { return RigHeight() > rig + 40; }, 30));
    EXPECT_EQ(Status().attempts, 2);

    // The next high miss looks for a balloon above the last respawn, not above where the ball fell from.
    const float first = Game().spawnPosition;
    PlayWith(std::make_unique<SteeringOffPlayer>());
    ASSERT_TRUE(StepUntil([] { return Game().isGameOver; }, 15));
    // Finds the lowest balloon more than 5 above the last respawn. With that respawn at 70 and
    // balloons at 72, 77 and 82, the answer is 77. If there is none, the largest float stays and
    // the comparison below fails. It must be worked out before the respawn, while the balloons are
    // those the game will choose from.
    float expected = std::numeric_limits<float>::max();
    for (const Ref<PlatformController>& balloon : FindComponents<PlatformController>()) {
        if (const float y = balloon->Object().Position().y; y > first + 5) expected = std::min(expected, y);
    }
    // Read while the ball is still dead, because the respawn moves it.
    const float fellFrom = Height();
    ASSERT_TRUE(StepUntil([] { return Ball().State() == BallStates::Respawning; }, 3));
    EXPECT_EQ(Game().spawnPosition, expected);
    EXPECT_LT(Game().spawnPosition, fellFrom) << "a balloon that the ball had passed";
}

TEST_F(RollJumpPlay, AHighMissWithNoBalloonAboveRespawnsWhereTheCameraLooks) {
    Start();
    driver->SetBot(true);
    ASSERT_TRUE(StepUntil([] { return RigHeight() > 60 && !Ball().IsInLongJump(); }, 90));
    PlayWith(std::make_unique<SteeringOffPlayer>());
    ASSERT_TRUE(StepUntil([] { return Game().isGameOver; }, 15));
    // Switches off the balloons that give points, during the second between the miss and the
    // respawn, so that the search for a balloon above finds nothing and the camera's height has to
    // serve.
    for (const Ref<PlatformController>& balloon : FindComponents<PlatformController>()) {
        if (balloon->score > 0) balloon->Object().SetActive(false);
    }
    ASSERT_TRUE(StepUntil([] { return Ball().State() == BallStates::Respawning; }, 3));
    EXPECT_NEAR(Height(), RigHeight(), 0.01);
}

TEST_F(RollJumpPlay, APauseInMidFlightCostsNoAttemptAndPlayGoesOn) {
    Start();
    driver->SetBot(true);
    // The ball must be rising faster than 4, so that it is still on its way up after the pause and
    // the few steps around it. Near the top of a bounce its speed could change sign by itself.
    ASSERT_TRUE(StepUntil([] { return Game().curScore >= 20 && Ball().Velocity().y > 4; }, 60));
    // The bot is off across the pause, so the ball's path depends on the flight alone.
    driver->SetBot(false);
    const float height = Height();
    ExpectPauseCostsNothing();
    EXPECT_NEAR(Height(), height, 0.5);
    EXPECT_TRUE(Ball().Velocity().y > 0) << "the flight goes on upward";
    driver->SetBot(true);
    const int score = Game().curScore;
    EXPECT_TRUE(StepUntil([score] { return Game().curScore >= score + 10; }, 20));
    EXPECT_EQ(Status().attempts, 3);
}

TEST_F(RollJumpPlay, AContinueAfterAMissPutsTheBallBackAtOnceAndPlayStartsAfterTheCountdown) {
    Start();
    PlayWith(std::make_unique<SteeringOffPlayer>());
    ASSERT_TRUE(StepUntil([] { return Game().isGameOver; }, 15));
    LetGo();
    // Called straight after the miss, while the respawn is still waiting for its second to pass.
    FindComponent<MinigameManager>()->OnContinueGameAccepted();
    EXPECT_EQ(Status().state, "Countdown");
    EXPECT_FALSE(Game().isGameOver);
    Step(2);
    // Without waiting out the miss's second, and without playing before the countdown ends.
    EXPECT_EQ(Ball().State(), BallStates::Respawning);
    ASSERT_TRUE(StepUntil([] { return Status().state == "Active"; }, 5));
    ASSERT_TRUE(StepUntil([] { return Ball().State() == BallStates::Alive; }, 3));
    EXPECT_EQ(Status().attempts, 3);
    StepSeconds(3);
    EXPECT_EQ(Status().attempts, 3) << "the launch balloons catch the untouched ball again";
}

TEST_F(RollJumpPlay, RunAfterRunLeavesNothingBehind) {
    Start();
    PlayWith(std::make_unique<SteeringOffPlayer>());
    // The player set above stays in place for each run. An ASSERT inside the lambda leaves only
    // the lambda, so a run that never gets to its results is reported without ending the outer
    // check.
    ExpectRunsStayFlat([this] { ASSERT_TRUE(StepUntilState("Results", 60)); }, 40, 10);
}

}  // namespace
}  // namespace RollJumpGame
