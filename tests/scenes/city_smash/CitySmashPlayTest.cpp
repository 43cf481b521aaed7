/*
 * Plays whole levels of the city game, by the test player or by scripted shots, and checks what
 * the player would see and lose. The playthrough fixture starts the game and offers its status,
 * while the tests step time until a condition holds or a limit runs out.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scenes.h"
#include "minigames/city_smash/DestroyableObjectBehaviour.h"
#include "minigames/city_smash/PlatformController.h"
#include "tests/scenes/city_smash/CitySmashPlaythrough.h"

namespace CitySmash {

using CitySmashPlay = CitySmashPlaythrough;

TEST_F(CitySmashPlay, TestPlayerClearsThreeLevelsByTouchesAlone) {
    for (const uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Start(seed);
        if (seed == 1) Shot("citysmash-start");
        driver->SetBot(true);
        for (int level = 1; level <= 3; ++level) {
            bool toldCleared = false;
            ASSERT_TRUE(StepUntil(
                [&] {
                    // The message passes, so having seen it once is remembered until the level
                    // ends. Only the first seed looks for it.
                    toldCleared = toldCleared || (seed == 1 && Shows("City cleared!"));
                    // Running out of attempts ends the wait too, so a lost run is reported as such
                    // below and not as a stuck level after 150 seconds.
                    return Levels().LevelIndex() >= level || Status().attempts == 0;
                },
                150))
                << "stuck in level " << level << ": " << Game().Buildings.size() << " buildings left";
            ASSERT_GT(Status().attempts, 0) << "lost the run in level " << level;
            StepSeconds(1.2);
            if (seed == 1) {
                EXPECT_TRUE(toldCleared) << "level " << level;
                EXPECT_FALSE(Shows("City cleared!")) << "once the next block has come";
                Shot(fmt::format("citysmash-level-{}", level));
            }
        }
        // Three levels of at least four blocks each give a floor of twelve times the points for a
        // block.
        EXPECT_GE(Status().score, 3 * 4 * Game().PointsPerBlockDestroyed());
        EXPECT_EQ(Status().state, "Active");
    }
}

TEST_F(CitySmashPlay, ANewBlockStandsWithoutItsWallsUntilTheGooseHasMovedUpToIt) {
    // Whether its walls and its arrows are drawn.
    const auto shown = [](const PlatformController& platform) {
        const auto drawn = [](const Ref<SceneObject>& part) {
            // Inactive renderers are included, as hidden parts would otherwise yield an empty
            // list. An empty list counts as not drawn, because all_of is true for it.
            const auto looks = part->GetComponentsInChildren<MeshRenderer>(Include::Inactive);
            return !looks.empty() &&
                   std::ranges::all_of(looks, [](const auto& look) { return look->IsActiveAndEnabled(); });
        };
        return std::pair(drawn(platform.Walls), drawn(platform.Arrows));
    };
    Start();
    ASSERT_EQ(Levels().Platforms().size(), 1u);
    const Ref<PlatformController> first = Levels().Platforms().front();
    // The first block has nobody to wait for and shows both at once, which also proves that the
    // check can say true.
    EXPECT_EQ(shown(*first), std::pair(true, true));

    while (!Game().Buildings.empty()) Game().CheckBuildingsLeft(*Game().Buildings.front());
    Ref<PlatformController> next;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const Ref<PlatformController>& platform : Levels().Platforms()) {
                // A reference may be to a platform that is gone, so it is tested before it is
                // compared.
                if (platform && platform != first) next = platform;
            }
            return bool(next);
        },
        10));
    EXPECT_EQ(shown(*next), std::pair(false, false)) << "while the goose celebrates";
    ASSERT_TRUE(StepUntil([&] { return shown(*next) == std::pair(true, true); }, 10));
    Shot("citysmash-next-block");
}

TEST_F(CitySmashPlay, FiringIntoReturningShotsLosesThreeAttemptsAndReachesTheResult) {
    Start();
    LoseTheRun();
    EXPECT_TRUE(StepUntilState("Results", 10));
    StepSeconds(1.5);
    Shot("citysmash-result");
    EXPECT_EQ(Events("minigame_finish").size(), 1u);
}

TEST_F(CitySmashPlay, APauseInMidFlightCostsNothingAndTheBallFliesOn) {
    Start();
    FireAGoodShot();
    StepSeconds(0.15);
    ASSERT_EQ(Game().Balls().size(), 1u);
    const Ref<BallBehaviour> ball = Game().Balls()[0];
    const Vec3 before = ball->Object().Position();
    ExpectPauseCostsNothing();
    // The reference turns false if the ball is destroyed, and it is used again below.
    ASSERT_TRUE(ball) << "the pause took the ball";
    // The lifted finger speeds the last ball up on the way into the pause, as it always does.
    StepSeconds(0.1);
    EXPECT_GT(glm::length(ball->Object().Position() - before), 0.5f);
    // Firing must become possible again within three seconds, so the pause has not left the goose
    // waiting for a ball.
    EXPECT_TRUE(StepUntil([] { return Goose().CanSpawnBalls(); }, 3));
}

TEST_F(CitySmashPlay, RunsStayFlat) {
    Start();
    ExpectRunsStayFlat([this] { LoseTheRun(); }, 5, 10);
}

}  // namespace CitySmash
