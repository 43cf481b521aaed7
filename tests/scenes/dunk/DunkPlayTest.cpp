/*
 * Plays the dunk game through whole flights, with a test player on the finger. One player scores,
 * another misses on purpose, and the other tests break into a flight with a pause or play run
 * after run. Before a test looks at a flight or a replay it takes the finger back, so that the
 * player's input cannot disturb what is measured.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "minigames/dunk/CameraController.h"
#include "tests/scenes/dunk/DunkPlaythrough.h"

namespace Dunk {
namespace {
using namespace testing;

using DunkPlay = DunkPlaythrough;

TEST_F(DunkPlay, TestPlayerScoresFourBasketsInARowByTouch) {
    StartRun("DunkMaster");
    driver->SetBot(true);
    std::vector<int> scores{0};
    // What the shot clock still shows as the next flight begins. The test player waits for the hoop to settle after a
    // basket, as a person watching it would, so a layout that leaves it little is one that leaves a person none.
    std::vector<float> clockAtTakeOff;
    bool wasJumping = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Status().score != scores.back()) scores.push_back(Status().score);
            if (Player().isJumping && scores.size() == 3) Shot("dunk-flight");
            // Take-offs count from the first basket on. Four baskets therefore give three
            // readings, and a missed flight in between would give a fourth.
            if (Player().isJumping && !wasJumping && scores.size() > 1) clockAtTakeOff.push_back(Game().curSessionTime);
            wasJumping = Player().isJumping;
            return scores.size() == 5;
        },
        90))
        << Json(scores);
    Shot("dunk-fourth-basket");
    // The baskets pay 15, 20, 25 and 30, which add up to these totals.
    EXPECT_THAT(scores, ElementsAre(0, 15, 35, 60, 90));
    EXPECT_EQ(Player().Streak(), 4);
    EXPECT_EQ(Status().attempts, 3);
    ASSERT_THAT(clockAtTakeOff, SizeIs(3));
    EXPECT_THAT(clockAtTakeOff, Each(Gt(1.5f)));
}

TEST_F(DunkPlay, LaunchingThreeTimesWithoutABasketLosesTheRun) {
    StartRun("DunkMaster");
    PlayAs(std::make_unique<DunkPlayer>(/*missesOnPurpose=*/true));
    int launches = 0;
    bool wasJumping = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The exchange runs only while the player is in the air, so it counts the first frame
            // of each jump. The next line clears the flag again on the ground.
            if (Player().isJumping && !std::exchange(wasJumping, true)) ++launches;
            wasJumping = Player().isJumping;
            return Status().state == "Results";
        },
        120));
    EXPECT_GE(launches, 3);
    EXPECT_EQ(Status().score, 0);
    EXPECT_EQ(Status().attempts, 0);
}

TEST_F(DunkPlay, APauseInMidFlightCostsNothingAndTheFlightGoesOn) {
    StartRun("DunkMaster");
    driver->SetBot(true);
    // A vertical speed below 20 means that the flight is past its first thrust.
    ASSERT_TRUE(StepUntil([] { return Player().isJumping && Body().velocity.y < 20; }, 30));
    TakeFingerBack();
    // Read after the finger is taken back, as that steps two frames and the flight moves on in
    // them.
    const Vec3 velocity = Body().velocity;
    const float clock = Game().curSessionTime;
    const float rigHeight = FindComponent<CameraController>()->Object().Position().y;

    ExpectPauseCostsNothing();
    EXPECT_NEAR(Body().velocity.x, velocity.x, 1.5f);
    EXPECT_NEAR(Body().velocity.z, velocity.z, 1.5f);
    EXPECT_NEAR(Game().curSessionTime, clock, 0.3f);
    ASSERT_TRUE(StepUntil([] { return !Player().isJumping; }, 3));
    // The rig must stand as high after the landing as it did in mid-flight.
    EXPECT_EQ(FindComponent<CameraController>()->Object().Position().y, rigHeight);

    driver->SetBot(true);
    EXPECT_TRUE(StepUntil([] { return Status().score > 0; }, 30));
}

TEST_F(DunkPlay, RunAfterRunLeavesNothingBehind) {
    StartRun("DunkMaster");
    const auto missThrice = [this] {
        // Each run gets a new player, since the last one was dropped when the finger was taken
        // back.
        PlayAs(std::make_unique<DunkPlayer>(true));
        ASSERT_TRUE(StepUntilState("Results", 120));
        TakeFingerBack();
    };
    ExpectRunsStayFlat(missThrice, 0, 10);
}

}  // namespace
}  // namespace Dunk
