/*
 * Checks the pieces of the Roll Jump game inside a running scene, from the balloon generator, the
 * ball and the camera rig to the boosters, the backdrop and the record marker. The tests start a
 * run through the shared playthrough, then reach into the live components, set their fields or
 * call them directly, and step frames to see the effect. Some pause the run first, so that the
 * test alone moves the ball. Some expected values are computed from the components' own settings,
 * while others are fixed numbers that depend on the scene's tuning.
 */
#include "app/wiring/DependancyContainer.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "minigames/roll_jump/BoostGenerator.h"
#include "minigames/roll_jump/Scenery.h"
#include "platform/tilt/StandInTilt.h"
#include "tests/scenes/roll_jump/RollJumpPlaythrough.h"

namespace RollJumpGame {
namespace {

class RollJumpParts : public RollJumpPlaythrough {
protected:
    static std::vector<Ref<SceneObject>> FindObjects(const std::string& name) {
        std::vector<Ref<SceneObject>> found;
        for (const Ref<SceneObject>& root : Scenes::Roots()) {
            if (root->Name() == name) found.push_back(root);
        }
        return found;
    }

    static std::vector<float> ColumnHeights() {
        std::vector<float> heights;
        for (const Ref<PlatformController>& balloon : FindComponents<PlatformController>()) {
            if (balloon->score > 0) heights.push_back(balloon->Object().Position().y);
        }
        std::ranges::sort(heights);
        return heights;
    }

    /// World x of a point across the screen, where the ball flies.
    static float ScreenX(float across) {
        // The play lies in the plane z = 0, so the depth from the camera is its own z negated: at
        // z = -10 it is 10.
        const Camera& camera = *Camera::Main();
        return camera.ViewportToWorldPoint({across, 0, -camera.Object().Position().z}).x;
    }
};

TEST_F(RollJumpParts, TheColumnStartsWithFiveBalloonsAndGrowsOnlyAsTheBallClimbs) {
    Start();
    EXPECT_THAT(ColumnHeights(), testing::ElementsAre(3, 8, 13, 18, 23));
    // The origin is where the next balloon goes: 3 + 5 * 5 = 28. One frame after the ball passes
    // 3.1, that balloon stands there.
    EXPECT_EQ(Generator().CurSpawnOrigin().y, 28);
    ASSERT_TRUE(StepUntil([] { return Height() > 3.1f; }, 3));
    Step(1);
    EXPECT_EQ(ColumnHeights().back(), 28);
}

TEST_F(RollJumpParts, ABounceFromTheLaunchBalloonsRisesByTheSquareOfItsSpeedOverTwiceGravity) {
    Start();
    float from = 0, apex = 0;
    // From the last height before the bounce, and less half a frame of rise, which the steps cut off.
    ASSERT_TRUE(StepUntil(
        [&] {
            // A rise faster than 10 is taken as the bounce. Until then each frame overwrites from,
            // which ends as the last height before it.
            if (Ball().Velocity().y > 10) return true;
            from = Height();
            return false;
        },
        3));
    ASSERT_TRUE(StepUntil([&] { return (apex = std::max(apex, Height())), Ball().Velocity().y < 0; }, 3));
    const float force = Ball().bounceForce, gravity = -Ball().gravity.y;
    // The ideal rise is v * v / 2g. At 60 frames a second half a frame of rise is v / 120, for
    // instance 0.1 at a speed of 12.
    EXPECT_NEAR(apex - from, force * force / (2 * gravity) - force / 120, 0.1f);
}

TEST_F(RollJumpParts, ABalloonScoresOnceDoubleInItsMiddleAsksForBalloonsOnceAndBurstsOnItsLastBounce) {
    Start();
    // Paused, the ball stays where the test puts it, so the bounces that count are the calls
    // below.
    Tap("Pause");
    PlatformController& balloon =
        Instantiate(*Generator().platforms[0].balloonTemplate->GetComponent<PlatformController>(),
                    Ball().Object().Position(), NoRotation);
    balloon.bounceAllowance = 3;
    balloon.burstable = true;
    balloon.collideFromBottom = true;
    balloon.spawnPlatformsCount = 3;
    balloon.SetBallReference(Ball());
    balloon.SetMinigameInstanceReference(Game());
    Step(1);
    // Low enough for the generator to place at once.
    Ball().Object().SetPosition({balloon.Object().Position().x, Generator().CurSpawnOrigin().y, 0});
    // Sharing one position makes this a hit in the middle, which doubles the score.
    balloon.Object().SetPosition(Ball().Object().Position());

    Collider& ball = *Ball().GetComponent<Collider>();
    const int score = Game().curScore, placed = Generator().PlatformsCount();
    balloon.CheckCollision(ball);
    EXPECT_EQ(Game().curScore, score + 2 * balloon.score);
    EXPECT_TRUE(*PlatformController::isScoreMultiplied);
    EXPECT_EQ(Generator().PlatformsCount(), placed + 3);

    // The allowance is 3. The second bounce leaves the collider on, the third turns it off, and
    // neither adds score or balloons.
    balloon.CheckCollision(ball);
    EXPECT_TRUE(balloon._collider->Enabled());
    balloon.CheckCollision(ball);
    EXPECT_FALSE(balloon._collider->Enabled());
    EXPECT_EQ(Game().curScore, score + 2 * balloon.score);
    EXPECT_EQ(Generator().PlatformsCount(), placed + 3);
    EXPECT_THAT(Report()["sounds"].dump(), testing::HasSubstr("rolljump_bounce_burstBounce"));
}

TEST_F(RollJumpParts, ABounceDipsTheBalloonAndSpringsItBackWithoutSquashingIt) {
    Start();
    PlatformController& balloon =
        Instantiate(*Generator().platforms[0].balloonTemplate->GetComponent<PlatformController>(),
                    Ball().Object().Position() + Vec3(20, 0, 0), NoRotation);  // Out of the ball's way.
    balloon.burstable = false;
    balloon.collideFromBottom = true;
    balloon.SetBallReference(Ball());
    balloon.SetMinigameInstanceReference(Game());
    Step(1);
    SceneObject& graphics = *balloon.graphics;
    const Vec3 rest = graphics.LocalPosition(), size = graphics.LocalScale();
    balloon.CheckCollision(*Ball().GetComponent<Collider>());
    float lowest = rest.y;
    for (int frame = 0; frame < 60 * balloon.punchTime + 2; ++frame) {
        Step(1);
        lowest = std::min(lowest, graphics.LocalPosition().y);
        EXPECT_EQ(graphics.LocalScale(), size) << "frame " << frame;
    }
    // The punch points down, so its y is negative: with -1 the balloon would have to sink by more
    // than 0.5.
    EXPECT_LT(lowest, rest.y + balloon.punchValues.y / 2) << "it dips by the punch";
    EXPECT_EQ(graphics.LocalPosition(), rest) << "and ends where it was";
}

TEST_F(RollJumpParts, ADragPastTheEdgeShiftsItsAnchorSoThatTheSameFingerGivesTheMargin) {
    Start();
    driver->finger.Press({0.5f, 0.3f});
    for (const float x : {0.95f, 0.94f, 0.95f}) driver->finger.Move({x, 0.3f});
    Step(6);
    EXPECT_NEAR(Ball().TargetPosition().x, ScreenX(0.95f), 0.01);
    driver->finger.Move({0.5f, 0.3f});
    Step(2);
    // The target moves 1.2 times as far as the finger. Back over 0.45 of the screen that is 0.54,
    // so it lands at 0.95 - 0.54 = 0.41. With the anchor still where the finger went down, it
    // would return to 0.5.
    EXPECT_NEAR(Ball().TargetPosition().x, ScreenX(0.95f - 0.45f * 1.2f), 0.01);
}

TEST_F(RollJumpParts, TiltSteersWhenSwitchedOnWithinItsBounds) {
    Start();
    auto tilt = std::make_shared<StandInTilt>();
    ITilt::Install(tilt);
    Ball().useHyroscope = true;
    Ball().hyroscopeSensitive = 16;
    tilt->acceleration.x = 1;
    StepSeconds(0.125);
    // Tilt adds 16 * 1 a second, so 0.125 s gives 2, and the tolerance covers about one frame's
    // 0.27. Another 0.25 s would reach 6 and is held at 4. The reversed tilt would then travel 12
    // in 0.75 s and is held at -4.
    EXPECT_NEAR(Ball().TargetPosition().x, 2, 0.3);
    StepSeconds(0.25);
    EXPECT_EQ(Ball().TargetPosition().x, 4);
    tilt->acceleration.x = -1;
    StepSeconds(0.75);
    EXPECT_EQ(Ball().TargetPosition().x, -4);
}

TEST_F(RollJumpParts, OnlyTheSecondOfTwoLongBouncesInARowShowsARocketCombo) {
    Start();
    const auto combos = [] { return Rig().followRoot->ChildCount(); };
    const int before = combos();
    Rig().ApplyShake(false);
    Rig().ApplyShake(true);
    EXPECT_EQ(combos(), before);
    Rig().ApplyShake(true);
    EXPECT_EQ(combos(), before + 1);
    // The short bounce breaks the row, so the long one after it is a first again and adds no text.
    // The earlier text is still there, hence one more than before.
    Rig().ApplyShake(false);
    Rig().ApplyShake(true);
    EXPECT_EQ(combos(), before + 1);
    StepSeconds(2);
    EXPECT_EQ(combos(), before) << "the text removes itself";
}

TEST_F(RollJumpParts, WithNoRowForTheScoreNoBalloonIsPlacedAndTheOriginWaits) {
    Start();
    Tap("Pause");
    for (PlatformInfo& row : Generator().platforms) row.generationThreshold = {1000, 2000};
    // With the ball at the origin's height a balloon is due, so an unchanged count comes from the
    // rows and not from the distance.
    Ball().Object().SetPosition({0, Generator().CurSpawnOrigin().y, 0});
    const int placed = Generator().PlatformsCount();
    const Vec3 origin = Generator().CurSpawnOrigin();
    Step(5);
    EXPECT_EQ(Generator().PlatformsCount(), placed);
    EXPECT_EQ(Generator().CurSpawnOrigin(), origin);
}

TEST_F(RollJumpParts, OfTwoEqualWeightsTheFirstWinsElevenDrawsInTwentyAndTakesTheLevelsAllowance) {
    Start();
    Tap("Pause");
    std::vector<PlatformInfo> rows;
    for (const char* name : {"First", "Second"}) {
        SceneObject& balloon = CreateTemplate(name);
        balloon.AddComponent<PlatformController>();
        rows.push_back({.generationThreshold = {-1, 1e6f}, .balloonTemplate = balloon, .weight = 10});
    }
    Generator().platforms = rows;
    // Enough draws to tell 11 in 20 from an even split: 1100 expected against 1000, with a
    // tolerance of 70, about three standard deviations.
    constexpr int Draws = 2000;
    int first = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        Ball().Object().SetPosition({0, Generator().CurSpawnOrigin().y, 0});
        Generator().SpawnPlatform(false);
        first += Generator().Instances().back()->Name() == "First" ? 1 : 0;
    }
    // The ranges share their ends, and the first range takes the shared value.
    EXPECT_NEAR(first, Draws * 11 / 20, 70) << first;
    const RollJumpDifficulty& level = Generator().difficultySettings[Generator().DifficultyLevel()];
    // The generator got a copy of the rows, but both refer to the same templates, so the allowance
    // it wrote can be read here.
    EXPECT_EQ(rows[0].balloonTemplate->GetComponent<PlatformController>()->bounceAllowance, level.bounceAllowance);
    EXPECT_EQ(Generator().DifficultyLevel(), static_cast<int>(Generator().difficultySettings.size()) - 1);
    Generator().ClearInstances();
}

TEST_F(RollJumpParts, BoostersAreScatteredOneAFrameUpToTheirReachAboveTheBall) {
    Start();
    SceneObject& object = CreateObject("Boosters");
    auto& boosters = object.AddComponent<BoostGenerator>();
    boosters.boostTemplate = CreateTemplate("Booster");
    boosters.spawnOrigin = CreateObject("BoostOrigin", {0, 2, 0});
    FindComponent<DependancyContainer>()->Appropriate(object);
    Step(1);
    EXPECT_EQ(FindObjects("Booster").size(), 1u);
    Step(10);
    // Placed every 5 from 2 up while within 20 of the ball, which the start bounce lifts no higher than 1.3.
    const std::vector<Ref<SceneObject>> placed = FindObjects("Booster");
    // Boosters stand at 2, 7, 12 and 17. The next, at 22, is beyond 1.3 + 20 = 21.3, so the origin
    // waits there.
    EXPECT_EQ(placed.size(), 4u);
    for (const Ref<SceneObject>& booster : placed) EXPECT_LE(std::abs(booster->Position().x), 5);
    EXPECT_EQ(boosters.CurSpawnOrigin().y, 2 + 5 * static_cast<float>(placed.size()));
}

TEST_F(RollJumpParts, TheParallaxLayerRisesOverItsStretchOfTheClimbWhilePlayIsShown) {
    Start();
    SceneObject& object = CreateObject("Layer", {1, 0, 2});
    auto& layer = object.AddComponent<VerticalParallaxController>();
    layer.parallaxBounds = {-3, 1};
    // Climbs of 20 to 30 map linearly onto heights of -3 to 1: 25 is half way, -3 + 0.5 * 4 = -1.
    // Beyond 30 the height stays at 1.
    layer.distancesRange = {20, 30};
    FindComponent<DependancyContainer>()->Appropriate(object);
    struct Case {
        float climbed, height;
    };
    // Far above what the untouched ball climbs by itself, so that its own greatest climb is the one set here.
    for (const Case& c : {Case{20, -3}, Case{25, -1}, Case{30, 1}, Case{80, 1}}) {
        SCOPED_TRACE(c.climbed);
        Ball().distance = c.climbed;
        Step(1);
        EXPECT_NEAR(object.Position().y, c.height, 1e-4);
    }
    EXPECT_EQ(object.Position().x, 1);
    EXPECT_EQ(object.Position().z, 2);
    Game().gameHUD->SetActive(false);
    // A climb of 25 would put the layer at -1, so a height still at 1 shows that it did not move.
    Ball().distance = 25;
    Step(1);
    EXPECT_EQ(object.Position().y, 1) << "it stands still while play is hidden";
    Game().gameHUD->SetActive(true);
}

TEST_F(RollJumpParts, TheShopPutsUpTheFirstLookAndBackdropWhoseSunRidesAlongOnceTheClimbIsOn) {
    Start();
    EXPECT_EQ(StoredSettings::GetInt("CurSelectedItem", -1), 0);
    EXPECT_EQ(StoredSettings::GetInt("CurSelectedEnv", -1), 0);
    EXPECT_EQ(StoredSettings::GetInt(Ball().playerTemplate->Name(), 0), 1) << "the first look counts as seen";
    EXPECT_EQ(StoredSettings::GetInt("Meadow", 0), 1);
    EXPECT_EQ(Ball().scalePart->Parent(), Ref(Ball().Object()));
    const Ref<SceneObject> sun = Game().gradientToSpace;
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->Name(), "MoveWithCamera");
    // The sun joins the rig only when the score passes its threshold, so its parent is checked
    // before and after.
    EXPECT_NE(sun->Parent(), Rig().followRoot);
    driver->SetBot(true);
    ASSERT_TRUE(StepUntil([] { return Game().curScore > Game().gradientToSpaceScoreThreshold; }, 30));
    EXPECT_EQ(sun->Parent(), Rig().followRoot);
}

TEST_F(RollJumpParts, TheRigFollowsTheBallDownUntilTheTallyPassesItsThresholdAndNeverSinksAfter) {
    Start();
    // The tally stays under 1000, so the rig may sink. Further down the threshold is set one below
    // the tally, which makes it count as passed at once.
    Rig().scoreThreshold = 1000;
    // The untouched ball bounces on the launch balloons, and the rig, slow to follow, sways with each bounce.
    float top = RigHeight(), sank = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step(1);
        top = std::max(top, RigHeight());
        sank = std::max(sank, top - RigHeight());
    }
    EXPECT_GT(sank, 0.2f);
    Rig().scoreThreshold = Game().curScore - 1;
    float lowest = RigHeight();
    for (int frame = 0; frame < 180; ++frame) {
        const float before = RigHeight();
        Step(1);
        EXPECT_GE(RigHeight(), before) << "frame " << frame;
        // Tracks the ball, not the rig, though it starts from the rig's height.
        lowest = std::min(lowest, Height());
    }
    EXPECT_LT(lowest, RigHeight() - 3) << "the ball fell well below the rig all the same";
    EXPECT_EQ(Status().attempts, 3);
}

/// The stored best score, never written by the game itself, and the number of the balloon that the marker goes to.
class RollJumpRecord : public RollJumpPlaythrough, public testing::WithParamInterface<int> {};

TEST_P(RollJumpRecord, TheRecordMarkerStandsAtTheBalloonOfTheStoredBestAndWaitsOutOfSightWithoutOne) {
    Launch(Settings{.homeScene = "RollJump"});
    // Stored right after the launch, before the wait for the run to leave Init. A parameter of 0
    // stands for no stored best.
    if (GetParam() > 0) StoredSettings::SetInt(RollJumpMinigameInstance::BEST_SCORE, GetParam());
    // A run without a status yet counts as Init, so the wait goes on.
    ASSERT_TRUE(StepUntil([] { return RunStatus::Now().value_or(RunStatus{"Init"}).state != "Init"; }));
    WaitForPlay();
    const float waiting = Generator().bestRecordObject->Position().y;
    EXPECT_LT(waiting, -100);
    driver->SetBot(true);
    ASSERT_TRUE(StepUntil([] { return Generator().PlatformsCount() > 12; }, 60));
    const SceneObject& marker = *Generator().bestRecordObject;
    if (GetParam() == 0) {
        EXPECT_EQ(marker.Position().y, waiting);
    } else {
        // Balloons stand 5 apart from the start height, so the eighth is 5 * 7 = 35 above it.
        EXPECT_EQ(marker.Position(), Vec3(0, PlatformGenerator::PLATFORM_START_HEIGHT + 5 * (GetParam() - 1), 0));
        EXPECT_EQ(Generator().bestRecordText->GetText(), std::to_string(GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(StoredBest, RollJumpRecord, testing::Values(0, 8));

}  // namespace
}  // namespace RollJumpGame
