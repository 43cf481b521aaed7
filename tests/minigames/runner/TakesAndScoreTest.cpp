/*
 * Runs the goose through whole takes of the bare runner and checks what a take costs and what it
 * pays. One group places hazards on the track, steps until the goose is released, and follows
 * attempts, game state, clapperboard and level events through deaths, pauses and results. The
 * other measures the score before and after an action and turns off the bonuses that would blur
 * the sum. Both steer the same manager, game and goose, so a scene has to be opened or played
 * before anything is placed or run.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/WorldText.h"
#include "minigames/runner/ClapperboardController.h"
#include "minigames/runner/ZavrikScoreLabel.h"
#include "tests/minigames/runner/BareRunner.h"

using namespace Zavrik;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// ShownTake reads the text on the clapperboard itself, so the take number is checked as it is
// displayed and not as it is counted.
class RunnerTakes : public BareRunner {
protected:
    int Attempts() const { return manager->AttemptsLeft().Value(); }
    std::string ShownTake() const { return game->_clapperboard->_takeVal->GetText(); }
};

TEST_F(RunnerTakes, TheFirstClapPlaysWhileTimeStandsStillAndFreesTheGoose) {
    Open();
    Step(10);
    // Asked to run during the clap, the goose has to stay put.
    goose->Running(true);
    EXPECT_FALSE(goose->IsRunning());
    EXPECT_EQ(State(), MinigameStates::Countdown);
    // The scale is 0 while the clap still has to reach its end, so the clap cannot depend on
    // scaled time.
    EXPECT_EQ(Time::Scale(), 0);

    ASSERT_TRUE(StepUntilReleased());
    EXPECT_EQ(State(), MinigameStates::Active);
    EXPECT_EQ(ShownTake(), "1");
    EXPECT_THAT(levelEvents, ElementsAre("start 1"));
    // Reaching 5 proves that the goose really can move again after the release.
    RunTo(5);
}

TEST_F(RunnerTakes, EachKindOfHitPlaysOutCostsOneAttemptAndGoesBackToTheCheckpoint) {
    for (const char* layer : {LayerName::DamageLayer, LayerName::Crusher, LayerName::Slicer, LayerName::Electricity}) {
        SCOPED_TRACE(layer);
        Restart();
        Play([&] { AddSolid(layer, 40); });
        for (int attempt = 1; attempt <= 3; ++attempt) {
            ASSERT_TRUE(StepUntilReleased());
            EXPECT_EQ(ShownTake(), std::to_string(attempt));
            // The hazard at 40 lies beyond the first checkpoint, so the first take starts at 0 and
            // both later ones at PatternLength.
            EXPECT_NEAR(GooseZ(), attempt == 1 ? 0 : PatternLength, 0.01);
            EXPECT_NEAR(rig->Object().Position().z, GooseZ(), 0.01);
            RunTo(50);
            StepSeconds(0.5);
            // Half a second after the hit the attempt is not yet charged, because the death plays
            // out first. For attempt 1 that means 3 left here and 2 within the next four seconds.
            ASSERT_EQ(Attempts(), 4 - attempt);
            ASSERT_TRUE(StepUntil([&] { return Attempts() == 3 - attempt; }, 4));
        }
        Step(2);
        EXPECT_EQ(State(), MinigameStates::Results);
    }
}

TEST_F(RunnerTakes, ARagdollThatNeverMovesDoesNotHangTheRun) {
    Play([&] {
        AddSolid(LayerName::DamageLayer, 5);
        // A fully frozen body can never travel or come to rest the way a thrown one does, so the
        // death has to end without relying on its movement.
        goose->_ragdollRigidbody->constraints = Freeze::All;
    });
    RunTo(10);
    EXPECT_TRUE(StepUntil([&] { return Attempts() == 2; }, 4));
}

TEST_F(RunnerTakes, APauseInADeathCostsExactlyOneAttempt) {
    for (const char* layer : {LayerName::DamageLayer, LayerName::Crusher}) {
        Restart();
        // The list lives through the restart, so without this the second hazard would also see the
        // events of the first.
        levelEvents.clear();
        Play([&] { AddSolid(layer, 5); });
        RunTo(10);
        // Five steps after the hit area is reached, the pause falls into the middle of the death.
        Step(5);
        manager->PauseGame(true);
        StepSeconds(3);
        manager->OnUnpauseGame();
        StepSeconds(6);
        EXPECT_EQ(Attempts(), 2) << layer;
        EXPECT_EQ(State(), MinigameStates::Active);
        // Exactly two starts are expected over the first take, the death and the resume. A third
        // would mean that the pause had begun another take.
        EXPECT_THAT(levelEvents, ElementsAre("start 1", "start 1"));
        EXPECT_FALSE(goose->IsHit() || goose->IsAutoPilot());
    }
}

TEST_F(RunnerTakes, ResumingClapsAgainButLeavesTheGooseWhereItIs) {
    Play();
    RunTo(10);
    manager->PauseGame(true);
    Step(5);
    const float z = GooseZ();
    manager->OnUnpauseGame();
    EXPECT_FALSE(game->_clapperboard->AnimationFinished.Value());
    ASSERT_TRUE(StepUntil([&] { return State() == MinigameStates::Active; }));
    // Compared exactly, since a resumed take must neither return to a checkpoint nor creep forward
    // during the clap.
    EXPECT_EQ(GooseZ(), z);
    EXPECT_EQ(ShownTake(), "1");
}

TEST_F(RunnerTakes, TheEndOfAClapLeavesAPauseAndTheResultsAlone) {
    for (const MinigameStates state : {MinigameStates::Pause, MinigameStates::Results}) {
        Restart();
        Play([&] { AddSolid(LayerName::Slicer, 5); });
        RunTo(10);
        ASSERT_TRUE(StepUntil([&] { return Attempts() == 2; }));
        // The state changes right after the attempt is charged, and the three seconds that follow
        // give a clap time to end. Its end must not switch the game back to Active.
        state == MinigameStates::Pause ? manager->PauseGame(true) : manager->FinishGame();
        StepSeconds(3);
        EXPECT_EQ(State(), state);
    }
}

class RunnerScore : public BareRunner {
protected:
    /// The points that are reported while `action` runs.
    int PointsFor(const std::function<void()>& action) {
        const int before = manager->Score().Value();
        action();
        return manager->Score().Value() - before;
    }
    // Moves the goose without running, then takes three steps so that the game notices the new
    // position.
    void PutGooseAt(float z) {
        goose->Object().SetPosition({0, 0, z});
        Step(3);
    }
    // Makes distance worth practically nothing, so that PointsFor sees the other bonuses alone.
    void NoDistancePoints() { game->distanceBonusModifier = 1e-6f; }
};

TEST_F(RunnerScore, DistanceCountsWholeStepsOfNewGroundAndReachesTheLabel) {
    Ref<Text> label;
    Play([&] {
        label = CreateObject("Score").AddComponent<WorldText>();
        label->Object().AddComponent<ZavrikScoreLabel>().scoresLabel = label;
    });
    // Only ground beyond the last counted position pays, and a gain below 1 pays nothing yet. 2.5
    // pays 2, 3.4 is just 0.9 further and pays 0, going back to 1 pays 0, and 6 lies 3.5 past 2.5
    // and pays 4. The halves come out as 2 and 4, as when rounding to the even number.
    const std::pair<float, int> moves[] = {{0.9f, 0}, {2.5f, 2}, {3.4f, 0}, {1, 0}, {6, 4}};
    for (const auto& move : moves) EXPECT_EQ(PointsFor([&] { PutGooseAt(move.first); }), move.second) << move.first;
    EXPECT_EQ(label->GetText(), "6");
}

TEST_F(RunnerScore, CheckpointsPayForSpeedAndForASingleTakeButOnlyOnce) {
    Play([&] { NoDistancePoints(); });
    StepSeconds(12.6);
    EXPECT_EQ(manager->Score().Value(), 0) << "the start line pays nothing";
    EXPECT_EQ(PointsFor([&] { PutGooseAt(32); }), 7 + 10);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Time Bonus\n+7", "OneShot Bonus\n+10"}));
    // Going back and crossing the same checkpoint again pays neither bonus.
    EXPECT_EQ(PointsFor([&] { PutGooseAt(20), PutGooseAt(32); }), 0);

    StepSeconds(19.3);
    // After 19.3 seconds on this stretch no time bonus is left, so only the single-take bonus of
    // 10 remains.
    EXPECT_EQ(PointsFor([&] { PutGooseAt(64); }), 10);

    // A death between 64 and 96 turns this stretch into a second take, and the 20 seconds use up
    // the time bonus, so the checkpoint at 96 pays 0.
    AddSolid(LayerName::Slicer, 70);
    RunTo(80);
    ASSERT_TRUE(StepUntilReleased());
    StepSeconds(20);
    EXPECT_EQ(PointsFor([&] { PutGooseAt(96); }), 0);
}

TEST_F(RunnerScore, AStreakIsPaidInOneSumWhenItEnds) {
    // The goose runs for several seconds here, and checkpoints on its way must not add to the
    // streak's sum.
    Play([&] { NoDistancePoints(), game->oneshotBonus = game->timeBonusModifier = 0; });
    goose->Running(true);
    StepSeconds(2.5);
    EXPECT_NEAR(goose->SpeedModifier(), 0.25, 0.01);
    ASSERT_TRUE(StepUntil([&] { return goose->IsOnFire(); }, 2.6));
    EXPECT_EQ(PointsFor([&] { StepSeconds(2.35); }), 0);
    EXPECT_NEAR(goose->_rigidbody->velocity.z, RunSpeed * 1.5, 0.01);
    // The 23 points for about 2.35 seconds on fire arrive only when the goose stops.
    EXPECT_EQ(PointsFor([&] { goose->Running(false), Step(3); }), 23);
}

TEST_F(RunnerScore, AHazardPaysWhenPassedAndANearMissOnlyWhenSurvived) {
    Play([&] {
        NoDistancePoints();
        // The trigger at 19.8 sits just before the solid crusher at 20, so that near miss is
        // followed at once by a death and must not pay.
        for (const float z : {3.f, 12.f, 19.8f}) AddTrigger(LayerName::DamageLayer, z);
        AddTrigger(LayerName::ScoreTrigger, 6);
        AddSolid(LayerName::Crusher, 20);
    });
    EXPECT_EQ(PointsFor([&] { PutGooseAt(4), StepSeconds(0.5); }), 0) << "standing still";
    // The score trigger at 6 is crossed three times but pays its 5 once.
    EXPECT_EQ(PointsFor([&] { PutGooseAt(7), PutGooseAt(10), PutGooseAt(7); }), 5);
    EXPECT_EQ(PointsFor([&] { RunTo(15); }), 10);
    EXPECT_THAT(Texts(), Contains("Near Miss\n+10"));
    EXPECT_EQ(PointsFor([&] { RunTo(25), StepSeconds(0.5); }), 0);
}

TEST_F(RunnerScore, EachDoorCountsOneChangeOfSetAndCancelsTheTimeBonus) {
    Play([&] {
        // The updaters at 5 and 10 count as one change of set, and the one at 22, beyond the door
        // at 16, as the second.
        for (const float z : {5.f, 10.f, 22.f}) AddTrigger(LayerName::LevelUpdater, z);
        AddTrigger(LayerName::Door, 16).Object().AddComponent<Animator>();
    });
    RunTo(14);
    EXPECT_THAT(Texts(), Contains("Level 1 Complete!"));
    // 33 lies past the checkpoint at 32, where a time bonus would otherwise be announced.
    RunTo(33);
    EXPECT_THAT(levelEvents, ElementsAre("start 1", "finish 1", "start 2", "finish 2", "start 3"));
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Time Bonus"))));
}

}  // namespace
