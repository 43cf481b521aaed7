/*
 * Tests the rules of the clock, the scoring, the hoop, the joystick and the loose balls, mostly by
 * calling the handlers that touches and collisions would call. Every test starts in a fresh run
 * with the clock standing at 5. Clock, score and velocity are set by hand to reach an edge
 * quickly, and frames are stepped where a rule needs time to act. Sounds are read from the
 * driver's report, which is why some tests ask for a report first and ignore it.
 */
#include "engine/input/Gestures.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Text.h"
#include "minigames/dunk/BallController.h"
#include "minigames/dunk/ThrowTriggerController.h"
#include "scenes/dunk/Baller.h"
#include "tests/scenes/dunk/DunkPlaythrough.h"

namespace Dunk {
namespace {
using namespace testing;

class DunkRules : public DunkPlaythrough {
protected:
    void SetUp() override { StartRun("DunkMaster"); }

    static std::string Digits() { return Game().curTimeText->GetText(); }
    static float HoopYaw() { return Hoop().EulerAngles().y; }
    // Looks for the name anywhere in the text of the list, so a part of a name is enough.
    // "shotclockTick" would also match "shotclockTickDanger". Each call takes a new report.
    bool Played(const std::string& sound) { return Report()["sounds"].dump().find(sound) != std::string::npos; }
};

TEST_F(DunkRules, TheShotClockWaitsForTheFirstLaunch) {
    // Eight seconds is more than the whole clock of 5, so a clock that ran would have cost an
    // attempt.
    StepSeconds(8);
    EXPECT_EQ(Game().curSessionTime, 5);
    EXPECT_EQ(Digits(), "5");
    EXPECT_EQ(Status().attempts, 3);
}

TEST_F(DunkRules, AClockThatRunsOutInTheAirCostsAnAttemptOnlyOnLanding) {
    Game().curSessionTime = 0.2f;
    Player().OnJump();
    StepSeconds(0.5);
    // From 0.2 the clock goes to about -0.3 in the air, and the attempt is still there.
    EXPECT_LT(Game().curSessionTime, 0);
    EXPECT_EQ(Status().attempts, 3);

    ASSERT_TRUE(StepUntil([] { return !Player().isJumping; }, 3));
    Step(1);
    EXPECT_EQ(Status().attempts, 2);
    EXPECT_EQ(Game().curSessionTime, 5);
    // The landing fills the clock but does not start it. That waits for the next launch.
    EXPECT_FALSE(Game().IsClockRunning());
    EXPECT_EQ(Digits(), "5");
}

// The clock is rounded up after 0.05 is taken off. 4.06 becomes 4.01 and shows 5, and 4.04 becomes
// 3.99 and shows 4. Below nought the display stays at 0.
TEST_F(DunkRules, TheDigitsShowTheClockRoundedUpFromFiveHundredthsPast) {
    const struct {
        float clock;
        const char* shown;
    } cases[] = {{4.2f, "5"}, {4.06f, "5"}, {4.04f, "4"}, {0.3f, "1"}, {0.02f, "0"}, {-0.3f, "0"}};
    for (const auto& [clock, shown] : cases) {
        Game().curSessionTime = clock;
        Game().UpdateCurTimeText();
        EXPECT_EQ(Digits(), shown) << "at " << clock;
    }
}

TEST_F(DunkRules, TheClockTicksInAlarmBelowFourAndBuzzesAtNought) {
    Game().StartGameTimer();
    Report();
    StepSeconds(1.5);
    // After 1.5 s the clock stands at 3.5, already in the alarm, and neither the plain tick nor
    // the danger tick may have been heard.
    EXPECT_FALSE(Played("shotclockTick")) << "no tick before an alarm has been left";
    StepSeconds(1);
    EXPECT_TRUE(Played("shotclockTickDanger"));
    // From 0.3 the next 0.4 s carry the clock across nought.
    Game().curSessionTime = 0.3f;
    StepSeconds(0.4);
    EXPECT_TRUE(Played("shotclockBuzzer"));
}

TEST_F(DunkRules, CleanBasketsInARowScoreMoreUpToThirty) {
    std::vector<int> points;
    for (int basket = 0; basket < 5; ++basket) {
        const int before = Status().score;
        // Each drop begins with OnJump, which opens a new flight, so the baskets count one by one
        // without a landing between them.
        DropThroughTheRim();
        Step(1);
        points.push_back(Status().score - before);
    }
    EXPECT_THAT(points, ElementsAre(15, 20, 25, 30, 30));
    EXPECT_EQ(Player().Streak(), 5);
}

// The two triggers are entered in the wrong order first, then in the right order but rising, and
// then falling. The pass above the rim is remembered, so the last try needs only the lower
// trigger.
TEST_F(DunkRules, ABasketNeedsTheWayDownThroughTheRimOncePerFlight) {
    Collider& over = HoopTrigger(DunkLayers::PreScoreTrigger);
    Collider& under = HoopTrigger(DunkLayers::ScoreTrigger);
    Player().OnJump();
    Body().velocity = {0, -5, 0};
    Player().OnTriggerEnter(under);
    EXPECT_EQ(Game().curScore, 0) << "without passing above the rim";

    Player().OnTriggerEnter(over);
    Body().velocity = {0, 5, 0};
    Player().OnTriggerEnter(under);
    EXPECT_EQ(Game().curScore, 0) << "on the way up";

    Body().velocity = {0, -5, 0};
    Player().OnTriggerEnter(under);
    EXPECT_EQ(Game().curScore, 15) << "the same flight, on the way down";
    Player().OnTriggerEnter(under);
    EXPECT_EQ(Game().curScore, 15) << "a second time";
}

TEST_F(DunkRules, InTheAirTheRimRingsTheBoardThrowsBackAndTheFloorLands) {
    // Makes up a collision with one part of the hoop. The normal is given by hand, as it decides
    // which way the player is thrown.
    const auto touch = [](const char* part, Vec3 normal) {
        Collision collision;
        collision.collider = Hoop().FindDescendant(part)->GetComponentInChildren<Collider>();
        collision.contacts = {{.normal = normal}};
        Player().OnCollisionEnter(collision);
    };
    Player().OnJump();
    Report();
    touch("RimSolid", Axis::Up);
    EXPECT_TRUE(Played("hoopRimBounce"));
    touch("Backboard", {0, 0, -1});
    EXPECT_TRUE(Played("hoopBackboardHit"));
    // The board replaces the velocity with 16 along its normal, whatever it was before.
    EXPECT_EQ(Body().velocity, Vec3(0, 0, -16));
    EXPECT_TRUE(Player().isJumping);

    // The rim does not spoil the flight's basket.
    Body().velocity = {0, -5, 0};
    Player().OnTriggerEnter(HoopTrigger(DunkLayers::PreScoreTrigger));
    Player().OnTriggerEnter(HoopTrigger(DunkLayers::ScoreTrigger));
    EXPECT_EQ(Player().Streak(), 1);

    Collision floor;
    // The floor is not part of the hoop, so it is looked up from the scene's roots.
    for (const ::Ref<SceneObject>& root : Scenes::Roots()) {
        if (root->Name() == "Court") floor.collider = root->Find("Floor")->GetComponent<Collider>();
    }
    ASSERT_TRUE(floor.collider);
    Player().OnCollisionEnter(floor);
    EXPECT_FALSE(Player().isJumping);
    EXPECT_EQ(Player().Streak(), 1) << "a flight with a basket keeps the streak";
    // Drops the sounds of the landing, so that what is checked next can only come from the second
    // touch.
    Report();
    Player().OnCollisionEnter(floor);
    EXPECT_FALSE(Played("ballBounce")) << "on the ground the floor does nothing";
}

TEST_F(DunkRules, TheTargetPaysAsTheStreakDoesAndAFlightWithOnlyTheTargetEndsIt) {
    DropThroughTheRim();
    DropThroughTheRim();
    Collider& target = HoopTrigger(DunkLayers::BackboardTarget);
    // A clock at 2 would give away a refill, which would put it back to 5.
    Game().curSessionTime = 2;
    Player().OnJump();
    Player().OnTriggerEnter(target);
    Player().OnTriggerEnter(target);
    Step(1);
    // After baskets of 15 and 20 the target pays what the last basket paid, 20, and it does so
    // once for its two touches. The streak stays at 2.
    EXPECT_EQ(Status().score, 15 + 20 + 20);
    EXPECT_EQ(Player().Streak(), 2);
    EXPECT_NEAR(Game().curSessionTime, 2, 0.05f) << "a target does not refill the clock";
    EXPECT_TRUE(Game().IsClockRunning());

    ASSERT_TRUE(StepUntil([] { return !Player().isJumping; }, 3));
    // The flight touched the target but made no basket, so landing ends the streak.
    EXPECT_EQ(Player().Streak(), 0);
}

TEST_F(DunkRules, TheMultiplierCountsTowardsTheHoopAndShowsInTheText) {
    Run().SetScoreMultiplier(2);
    DropThroughTheRim();
    Step(2);
    // The first basket's 15 is doubled before it reaches the game's own score, so the hoop's
    // thresholds see 30.
    EXPECT_EQ(Game().curScore, 30);
    EXPECT_EQ(Status().score, 30);
    EXPECT_TRUE(Shows("+30"));
}

TEST_F(DunkRules, TheHoopTurnsToAnAngleOfTheHighestThresholdReached) {
    // The rows build on each other. A score of 60 has reached 1 and 50 but not 120, so the hoop
    // turns to 20 degrees. The two rows after it must leave it there, and 200 then takes it to 30.
    const struct {
        int score;
        std::vector<HoopPositions> table;
        float yaw;
    } cases[] = {
        {60, {{1, {{0, 10, 0}}}, {50, {{0, 20, 0}}}, {120, {{0, 30, 0}}}}, 20},
        {0, {{1, {{0, 40, 0}}}}, 20},            // Below every threshold: it stays.
        {10, {{1, {{0, 40, 0}}}, {5, {}}}, 20},  // An entry without angles: it stays.
        {200, {{1, {{0, 10, 0}}}, {50, {{0, 20, 0}}}, {120, {{0, 30, 0}}}}, 30},
    };
    for (const auto& [score, table, yaw] : cases) {
        Game().hoopPositions = table;
        Game().curScore = score;
        Game().UpdateHoopPositions();
        // The hoop takes time to turn, so its angle is read after 1.5 s.
        StepSeconds(1.5);
        EXPECT_NEAR(HoopYaw(), yaw, 0.5f) << "at a score of " << score;
    }
}

// Each emptied list is one that a basket or a footstep picks from. The basket still pays its 15,
// and just the text is missing.
TEST_F(DunkRules, EmptyListsSkipTheirStep) {
    Game().scoreTextSpawnPoints.clear();
    for (auto& pattern : Game().cannonPatterns) pattern.clear();
    Game().hoopPositions = {{1, {}}};
    Player()._soundBallRun.clear();
    DropThroughTheRim();
    Player().TriggerFootStepSFX();
    StepSeconds(1.5);
    EXPECT_EQ(Status().score, 15);
    EXPECT_FALSE(Shows("+15"));
}

TEST_F(DunkRules, AfterAPauseTheAlarmTicksAgainOnlyIfTheClockIsBelowFour) {
    const struct {
        float clock;
        bool alarm;
    } cases[] = {{2.6f, true}, {4.8f, false}};
    for (const auto& [clock, alarm] : cases) {
        Game().StartGameTimer();
        Game().curSessionTime = clock;
        StepSeconds(0.1);
        Tap("Pause");
        // Drops what sounded before the pause, so a tick found later belongs to the pause or to
        // the time after it.
        Report();
        StepSeconds(0.5);
        EXPECT_FALSE(Played("shotclockTickDanger"));
        Tap("Continue");
        WaitForPlay();
        EXPECT_EQ(Played("shotclockTickDanger"), alarm) << "at " << clock;
        // Fills the clock again, so that the next case does not begin with an alarm.
        Game().curSessionTime = 5;
        Game().UpdateCurTimeText();
    }
}

TEST_F(DunkRules, InvulnerabilityFreezesTheClockFullAndBlank) {
    Game().StartGameTimer();
    // Two seconds bring the clock down, so that the 5 below shows a refill.
    StepSeconds(2);
    Game().ToggleInvulnerabilityFromBooster(true);
    EXPECT_EQ(Game().curSessionTime, 5);
    EXPECT_EQ(Digits(), "");
    EXPECT_TRUE(Game().brokenScreen->ActiveSelf());
    StepSeconds(2);
    EXPECT_EQ(Game().curSessionTime, 5);

    Game().ToggleInvulnerabilityFromBooster(false);
    EXPECT_EQ(Digits(), "5");
    EXPECT_FALSE(Game().brokenScreen->ActiveSelf());
}

TEST_F(DunkRules, TheJoystickTrailsAFingerThatOutrunsIt) {
    const float width = Screen::Width;
    Player().Touch_On_TouchStart({.position = {100, 300}});
    Player().Touch_On_TouchDown({.position = {100 + width / 2, 300}});
    // The finger moves half the width, more than the anchor allows, so the anchor is pulled along
    // and stays AnchorReach widths behind it.
    EXPECT_NEAR(Player().startTouch.x, 100 + width / 2 - width * PlayerController::AnchorReach, 0.01f);
    EXPECT_EQ(Player().startTouch.y, 300);
    EXPECT_NEAR(Player().targetMoveDirection.x, 1, 1e-5f);

    // The finger is now straight above the moved anchor, so the direction has no sideways part
    // left.
    Player().Touch_On_TouchDown({.position = {Player().startTouch.x, 340}});
    EXPECT_NEAR(Player().targetMoveDirection.z, 1, 1e-5f) << "screen-up is the court's forward";
    Player().Touch_On_TouchUp({});
    EXPECT_EQ(Player().targetMoveDirection, Vec3(0));

    Player().continueMoving = true;
    Player().Touch_On_TouchStart({.position = {100, 300}});
    Player().Touch_On_TouchDown({.position = {100, 300}});
    // The finger goes 40 to the left of where it started. With continueMoving set, lifting it
    // keeps that direction and does not clear it.
    Player().Touch_On_TouchDown({.position = {60, 300}});
    Player().Touch_On_TouchUp({});
    EXPECT_NEAR(Player().targetMoveDirection.x, -1, 1e-5f) << "it keeps going";
}

TEST_F(DunkRules, ASpringboardThrowsUpALooseBallAndTheCharacterKicksOne) {
    const ::Ref<BallController> ball = FindComponent<BallController>();
    const ::Ref<ThrowTriggerController> board = FindComponent<ThrowTriggerController>();
    ASSERT_TRUE(ball && board);
    ball->GetComponent<PhysicsBody>()->SetPosition(board->Object().Position() + Vec3(0, 0.5f, 0));
    ASSERT_TRUE(StepUntil([&] { return ball->GetComponent<PhysicsBody>()->velocity.y > 30; }, 1));

    const ::Ref<BallController> other = FindComponents<BallController>().back();
    const Vec3 spot = other->Object().Position();
    // Puts the player 1.8 behind the ball and then walks it forward, so the kick comes from a real
    // touch.
    Body().SetPosition(spot + Vec3(0, BallerRadius - 0.45f, -1.8f));
    Player().targetMoveDirection = Axis::Forward;
    ASSERT_TRUE(StepUntil([&] { return other->GetComponent<PhysicsBody>()->velocity.z > 5; }, 2));
}

TEST_F(DunkRules, ALooseBallReboundsUpAndBackOffABarrier) {
    const ::Ref<BallController> ball = FindComponent<BallController>();
    ASSERT_TRUE(ball);
    PhysicsBody& body = *ball->GetComponent<PhysicsBody>();
    const auto barriers = FindComponents<BoxCollider>();
    const auto barrier =
        std::ranges::find_if(barriers, [](const auto& box) { return box->Object().Name() == "Solid"; });
    ASSERT_NE(barrier, barriers.end());
    ASSERT_EQ((*barrier)->Object().Layer(), Layers::Wall);
    const Vec3 wall = (*barrier)->Object().Position();
    // The direction from the middle of the court to the barrier, kept level so that the ball rolls
    // and is not aimed up or down.
    const Vec3 towards = Normalized(Vec3(wall.x, 0, wall.z));
    // Keeps the ball's own height and sets it 3 units short of the barrier's centre. At a speed of
    // 12 it gets there in about a quarter of a second.
    body.SetPosition(body.Position() * Vec3(0, 1, 0) + towards * (glm::length(Vec3(wall.x, 0, wall.z)) - 3));
    body.velocity = towards * 12.0f;
    // Thrown up, far faster than the roll that brought it there.
    EXPECT_TRUE(StepUntil([&] { return body.velocity.y > 0.8f * ball->wallBounceForce; }, 2));
}

}  // namespace
}  // namespace Dunk
