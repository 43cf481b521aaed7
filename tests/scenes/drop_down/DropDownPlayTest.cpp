/*
 * Plays whole runs through the driver and judges them from outside, by score, attempts and state.
 * A test player takes the finger and each test steps frames until a condition holds or its time is
 * up. Flags and counters captured by the step's lambda gather what happened on the way, since the
 * modes they watch may be over by the time the step ends.
 */
#include "tests/scenes/drop_down/DropDownPlaythrough.h"
#include "tools/drive/players/DropDownPlayer.h"

namespace DropDown {

using DropDownPlay = DropDownPlaythrough;

TEST_F(DropDownPlay, TestPlayerPassesThreePillarsWithASmashAndAMeteorDive) {
    Start();
    const float top = Ball().Object().Position().y;
    driver->SetBot(true);
    bool smashed = false, dived = false;
    int smashFrames = 0, diveFrames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The flags latch, so the smash and the dive may come in either order and need not
            // overlap.
            smashed |= Ball().m_smashModeOn;
            dived |= Ball().IsMeteorModeOn().Value();
            // Once the flames have had a moment to show.
            if (Ball().m_smashModeOn && ++smashFrames == 4) Shot("dropdown-smash");
            // The counter grows only in frames of a dive and is compared for equality, so one
            // picture is taken, in the twelfth such frame.
            if (Ball().IsMeteorModeOn().Value() && ++diveFrames == 12) Shot("dropdown-meteor");
            const float fallen = top - Ball().Object().Position().y;
            // Three pillars of 32 units and 4 more make a fall of 100.
            return smashed && dived && fallen > 3 * 32 + 4;
        },
        90))
        << "smash " << smashed << ", dive " << dived << ", fallen " << top - Ball().Object().Position().y;
    EXPECT_EQ(Run().MinigameState().Value(), MinigameStates::Active);
    EXPECT_GE(Run().AttemptsLeft().Value(), 2);
    EXPECT_GT(Run().Score().Value(), 200);
}

TEST_F(DropDownPlay, TurningOntoDangerLosesThreeAttemptsAndReachesTheResult) {
    Start();
    driver->SetPlayer(std::make_unique<DropDownPlayer>(true));
    int strikes = 0;
    bool wasStruck = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Run().MinigameState().Value() != MinigameStates::Active) return true;
            // A stun lasts many frames, so a strike is counted only in the frame where it begins.
            if (Ball().IsStruck() && !wasStruck) {
                ++strikes;
                if (strikes == 1) Shot("dropdown-struck");
            }
            wasStruck = Ball().IsStruck();
            return false;
        },
        90))
        << strikes << " strikes, " << Run().AttemptsLeft().Value() << " attempts left, fallen to "
        << Ball().Object().Position().y;
    ASSERT_TRUE(StepUntilState("Results", 5));
    StepSeconds(4);
    Shot("dropdown-result");
    EXPECT_GT(Run().Score().Value(), 0);
    EXPECT_EQ(strikes, 3);
    EXPECT_EQ(Run().AttemptsLeft().Value(), 0);
}

TEST_F(DropDownPlay, PauseInMidFlightCostsNoAttemptAndKeepsTheVelocity) {
    Start();
    // Waits for the rise after a bounce, so that the pause falls in the air with a speed worth
    // keeping.
    ASSERT_TRUE(StepUntil([] { return BallBody().velocity.y > 4; }, 5));
    Step(2);
    const Vec3 velocity = BallBody().velocity;
    const float height = Ball().Object().Position().y;
    PauseFor(1.5);
    EXPECT_EQ(Run().AttemptsLeft().Value(), 3);
    EXPECT_FALSE(Ball().m_invincibilityOn);
    // Play goes on through the countdown: the ball picks up where it was.
    EXPECT_NEAR(Ball().Object().Position().y, height, 1.2f);
    EXPECT_NEAR(BallBody().velocity.y, velocity.y, 1.5f);
    ExpectPauseCostsNothing();
}

TEST_F(DropDownPlay, RunsStayFlat) {
    Start();
    const auto strikeThrice = [] {
        for (int i = 0; i < 3; ++i) Game().OnAttemptFailed();
    };
    ExpectRunsStayFlat(strikeThrice, 150, 10);
}

}  // namespace DropDown
