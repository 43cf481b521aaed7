/*
 * Runs the goose over trampolines, belts and hazards, and moves the camera through its zones, on
 * the bare track. Tests place boxes on the layers that the goose reacts to, either before play
 * begins or through the adjust step, and then read position, speed and state. Expected distances
 * follow from the run speed of 6 and the jump length of 8 set by the fixture.
 */
#include "engine/graphics/Camera.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/runner/FloorConveyor.h"
#include "minigames/runner/RunnerSounds.h"
#include "tests/minigames/runner/BareRunner.h"

using namespace Zavrik;

namespace {

class RunnerGoose : public BareRunner {
protected:
    float Speed() const { return goose->_rigidbody->velocity.z; }
    static void AddConveyor(float z, float speed) {
        AddTrigger(LayerName::Conveyor, z).Object().AddComponent<FloorConveyor>()._speed = speed;
    }
};

TEST_F(RunnerGoose, ATrampolineCarriesItOverAHazardAndLosesTheHeldTouch) {
    // The slicer keeps its centre at height 1, so at a thickness of 0.5 it spans 0.75 to 1.25, low
    // enough to be jumped.
    Play([&] { AddTrigger(LayerName::PowerUp, 5), AddSolid(LayerName::Slicer, 7.5f).size.y = 0.5f; });
    RunTo(9);
    EXPECT_TRUE(goose->IsJumping());
    // A touch given in the air does not outlast the landing: two seconds later the goose stands
    // still and needs a new one to run on.
    goose->Running(true);
    StepSeconds(2);
    EXPECT_FALSE(goose->IsJumping() || goose->IsHit() || goose->IsRunning());
    // The goose meets the trampoline half a unit before its edge at 5, and the jump carries it 8
    // units from there, to 12.5.
    EXPECT_NEAR(GooseZ(), 4.5 + 8, 0.3);
    RunTo(20);
}

TEST_F(RunnerGoose, UnderStarPowerItLandsRunsOnAndSurvivesHazards) {
    Play([&] { AddTrigger(LayerName::PowerUp, 5), AddSolid(LayerName::Crusher, 25); });
    manager->OnInvulnerabilityToggle(true, 5);
    Step(3);
    EXPECT_NEAR(Speed(), 2 * RunSpeed, 0.01);
    // No touch is given here; star power alone drives the goose at 2 x 6 = 12 units a second,
    // through the jump and up to the crusher.
    StepSeconds(4);
    EXPECT_FALSE(goose->IsJumping() || goose->IsHit());
    EXPECT_GT(GooseZ(), 24);

    manager->OnInvulnerabilityToggle(false, 0);
    // Checked without a step in between, so the call itself must hand back the controls and the
    // normal speed.
    EXPECT_FALSE(goose->IsRunning() || goose->IsAutoPilot());
    EXPECT_EQ(goose->_velocityRun.z, RunSpeed);
}

TEST_F(RunnerGoose, AdjoiningBeltsCarryItOnButNotPastARespawn) {
    Play([&] {
        goose->_maxSpeedModifier = 0;
        // The belts cover 3 to 5, 5 to 7 and 7 to 9 without a gap, so the goose reaches the
        // crusher at 8.5 with no touch held.
        AddConveyor(3, 0.5f), AddConveyor(5, 1), AddConveyor(7, 1);
        AddSolid(LayerName::Crusher, 8.5f);
    });
    RunTo(3);
    EXPECT_NEAR(Speed(), RunSpeed + 1.125, 0.01);
    goose->Running(false);
    Step(5);
    // Once the touch ends, 6 of the 7.125 is gone and just the belt's share is left.
    EXPECT_NEAR(Speed(), 1.125, 0.01);
    ASSERT_TRUE(StepUntil([&] { return goose->IsHit(); }));
    ASSERT_TRUE(StepUntilReleased());
    // Any push left over from the belts would move the goose away from its respawn point at 0.
    EXPECT_NEAR(GooseZ(), 0, 0.001);
}

TEST_F(RunnerGoose, AutoRunAndAStuntTakeTheControlsForAWhile) {
    Play();
    goose->StartRoutine(goose->AutoRun(1));
    goose->Running(false);
    StepSeconds(2);
    // One second of auto run at 6 units a second gives 6 units, although the touch was released;
    // during the other second it stands.
    EXPECT_NEAR(GooseZ(), RunSpeed, 0.3);

    goose->StartRoutine(goose->StuntSwitch());
    StepSeconds(2.9);
    EXPECT_TRUE(goose->IsAutoPilot());
    // The two readings, at 2.9 and 3.2 seconds, pin the end of the stunt to about three seconds.
    StepSeconds(0.3);
    EXPECT_FALSE(goose->IsAutoPilot());
}

TEST_F(RunnerGoose, TheLastOfSeveralSoundsIsNeverDrawn) {
    std::set<std::size_t> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(DrawSoundIndex({"a", "b", "c"}));
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1));
    // A single sound is the exception: it is the last one and is drawn all the same.
    EXPECT_EQ(DrawSoundIndex({"a"}), 0u);
}

using RunnerCamera = BareRunner;

TEST_F(RunnerCamera, ItSwingsAsideAndBackAsTheGooseCrossesTheZones) {
    Play([&] {
        AddTrigger(LayerName::CamTransition, 10), AddTrigger(LayerName::CamTransitionOut, 20);
        rig->_camTransPos = {4, 0, -2};
        rig->_camTransRot = {0, 40, 0};
        rig->_transitionInCurve = Curve::Linear(0, 1);
        rig->_transitionOutCurve = Curve::Linear(1, 0);
    });
    // The zones cover 10 to 12 and 20 to 22. At 21.5 the goose is three quarters through the
    // second, so the blend is 1 - 0.75 = 0.25, which puts the camera at x = 1 and turns it by 10
    // degrees.
    const std::pair<float, float> blends[] = {{11, 0.5f}, {15, 1}, {21.5f, 0.25f}, {25, 0}};
    for (const auto& [z, blend] : blends) {
        goose->Object().SetPosition({0, 0, z});
        Step(3);
        EXPECT_NEAR(rig->_camera->Object().LocalPosition().x, 4 * blend, 0.01) << z;
        EXPECT_NEAR(rig->_camera->Object().EulerAngles().y, 40 * blend, 0.1) << z;
    }
}

TEST_F(RunnerCamera, ItNeverBacksUpExceptAfterARagdollAndThenWithinBounds) {
    Play([&] { AddSolid(LayerName::DamageLayer, 20); });
    RunTo(10);
    const float reached = rig->Object().Position().z;
    // Moves the goose back by hand, without a hit, so the rig must stay exactly where it was.
    goose->Object().SetPosition({0, 0, 3});
    Step(10);
    EXPECT_EQ(rig->Object().Position().z, reached);

    // The hazard at 20 ends this run early. The ragdoll is then thrown back beyond 15, and the rig
    // may follow it back only as far as its bound allows.
    RunTo(25);
    StepSeconds(0.9);
    EXPECT_LT(goose->_ragdoll->Position().z, 15);
    EXPECT_NEAR(rig->Object().Position().z, GooseZ() - 2, 0.1);
}

}  // namespace
