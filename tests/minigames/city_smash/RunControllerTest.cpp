/*
 * Drives the run controller directly through strikes, slowed time, invulnerability, ball clearing
 * and the change to the next level. The tests call its handlers as the game's pieces would and
 * step time across each delay, checking just before and just after it ends. A run starts with
 * three attempts, and the state they share is reached through the fixture's accessors.
 */
#include "engine/physics/PhysicsBody.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "tests/minigames/city_smash/BareCity.h"

namespace CitySmash {
namespace {

using CityRun = BareCity;

TEST_F(CityRun, TakesTheCallersLaunchArgumentsAndKeepsItsOwnWithoutThem) {
    Open({}, std::make_shared<MinigameLaunchArgs>(MinigameMode::Challenge, 7));
    EXPECT_EQ(run->LaunchArgs()->Mode(), MinigameMode::Challenge);
    EXPECT_EQ(run->LaunchArgs()->ScheduledGameId(), 7);

    // A second run within one test needs a fresh start. No arguments are bound this time, so the
    // mode read below is the run's own.
    Restart();
    Open();
    ASSERT_TRUE(run->LaunchArgs());
    EXPECT_EQ(run->LaunchArgs()->Mode(), MinigameMode::Training);
}

TEST_F(CityRun, EachStrikeCostsOneAttemptUntilTheThirdEndsTheRun) {
    Open();
    for (int strike = 1; strike <= 2; ++strike) {
        run->OnStrike();
        run->OnStrike();  // A second ball within the strike delay costs nothing more.
        EXPECT_EQ(Attempts(), 3 - strike);
        EXPECT_TRUE(run->IsStruck());
        // The strike delay ends between 2.9 s and 3.1 s. It has to be over before the loop goes
        // on, or the next strike would cost nothing.
        StepSeconds(2.9);
        EXPECT_TRUE(run->IsStruck());
        StepSeconds(0.2);
        EXPECT_FALSE(run->IsStruck());
    }
    run->OnStrike();
    run->AttemptFailed();  // A loss in the frame before Results costs nothing.
    EXPECT_EQ(Attempts(), 0);
    EXPECT_TRUE(StepUntil([this] { return State() == MinigameStates::Results; }, 1));
}

TEST_F(CityRun, AStrikeSlowsTimeForHalfASecondOfGameTime) {
    Open();
    run->Ricochet();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.15f);
    // Half a second of game time at scale 0.15 takes 0.5 / 0.15, about 3.33 real seconds: still
    // slow at 3.2, normal again at 3.5.
    StepSeconds(3.2);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.15f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(CityRun, NothingCountsWhileInvulnerableAndTheStruckBallVanishesFromTheList) {
    Open();
    const Ref<BallBehaviour> ball = AddBall();
    Step(2);
    ASSERT_EQ(run->Balls().size(), 1u);
    run->OnInvulnerabilityToggle(true, 5);
    ball->StrikeRicochet();
    run->Ricochet();
    run->OnStrike();
    EXPECT_EQ(Attempts(), 3);
    EXPECT_EQ(Time::Scale(), 1);
    // The ball leaves the list at once, while its object is destroyed within the next two frames.
    EXPECT_TRUE(run->Balls().empty());
    Step(2);
    EXPECT_FALSE(ball);

    run->OnInvulnerabilityToggle(false, 0);
    run->ClearBalls();
    // The same call now costs an attempt, which shows that the toggle alone held it back.
    run->OnStrike();
    EXPECT_EQ(Attempts(), 2);
}

TEST_F(CityRun, ClearingBallsSparesTheStrikeBall) {
    Open();
    BallBehaviour& spared = AddBall();
    BallBehaviour& other = AddBall({5, 0, -50});
    Step(2);
    run->SetStrikeBall(spared);
    run->ClearBalls();
    // Clearing empties the whole list, the strike ball included; what that ball is spared is being
    // used up.
    EXPECT_TRUE(run->Balls().empty());
    EXPECT_FALSE(spared.IsUsedUp());
    EXPECT_TRUE(other.IsUsedUp());
}

TEST_F(CityRun, EmptySoundSetsPlayNothing) {
    Open();
    BallBehaviour& ball = AddBall();
    Step(2);
    // The bare scene assigns no sounds, so strike, explosion and random pick all meet empty sets.
    // The wait runs past the strike delay to catch anything played late.
    run->OnStrike();
    ball.ForceExplode();
    run->PlayRandom({});
    StepSeconds(3.5);
    EXPECT_EQ(Attempts(), 2);
}

struct Transition {
    // Passed on as the move delay; at 0 the delay is left unset and the level is counted without a
    // wait.
    float parkTime;
    double seconds;  ///< Until the next level is counted.
};

class CityTransitions : public BareCity, public testing::WithParamInterface<Transition> {};

TEST_P(CityTransitions, TheLastBuildingClearsTheLevelAfterTheParkHasGrown) {
    Open();
    SceneObject& building = CreateObject("Building");
    run->Buildings = {building};
    if (GetParam().parkTime > 0) run->SetMoveDelay(GetParam().parkTime);
    run->CheckBuildingsLeft(building);
    // With a wait the platform index stays at 1 until the level is counted and then returns to 0.
    // Without one both steps happen inside the call, so 0 is already seen here.
    EXPECT_EQ(run->CurrentPlatformIndex(), 0 + (GetParam().seconds > 0 ? 1 : 0));
    if (GetParam().seconds > 0) {
        // For the case of 2.8 s this stops at 2.7 s, with the level still uncounted. The 0.2 s
        // step further down carries it past the end.
        StepSeconds(GetParam().seconds - 0.1);
        EXPECT_EQ(levels->LevelIndex(), 0);
        EXPECT_TRUE(run->IsInTransition());
        run->OnPlatformCleared();  // Ignored while leaving.
    }
    StepSeconds(0.2);
    EXPECT_EQ(levels->LevelIndex(), 1);
    EXPECT_FALSE(run->IsInTransition());
    EXPECT_EQ(run->CurrentPlatformIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Waits, CityTransitions, testing::Values(Transition{2.3f, 2.8}, Transition{0, 0}),
                         [](const auto& info) { return info.param.parkTime > 0 ? "WithPark" : "WithoutPark"; });

}  // namespace
}  // namespace CitySmash
