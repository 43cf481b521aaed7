/*
 * Drives the goose's animator by its triggers and parameters and checks the states it enters, the
 * footstep events and the pose. Each case steps the engine by hand, so timings are exact and
 * repeatable.
 */
#include "scenes/runner/GooseActor.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

class GooseActorTest : public EngineTest {
protected:
    // Allows a single step, so a state that is entered later than that fails the comparison.
    std::string StateAfter(const std::string& trigger) {
        animator.SetTrigger(trigger);
        Step();
        return animator.CurrentState().name;
    }

    /// Where each visible part is.
    std::vector<Mat4> Look() const {
        std::vector<Mat4> look;
        for (const auto& part : animator.Object().GetComponentsInChildren<MeshRenderer>()) {
            look.push_back(part->Object().LocalToWorld());
        }
        return look;
    }

    // Refers to a component that belongs to the created object; the base class has set up the
    // engine by the time this is initialised.
    Animator& animator = Zavrik::AddGooseActor(CreateObject("Player"));
};

TEST_F(GooseActorTest, EveryDeathStartsAtOnceAndAResetUndoesIt) {
    ASSERT_EQ(StateAfter("Reset"), "Idle");
    const std::vector<Mat4> alive = Look();
    for (const std::string death : {"Crushed", "Sliced", "Electrocuted"}) {
        EXPECT_EQ(StateAfter(death), death);
        StepSeconds(1.5);
        // The death must hold its state until a reset, and not fall back to idle when its clip
        // ends.
        EXPECT_EQ(animator.CurrentState().name, death);
        EXPECT_EQ(StateAfter("Reset"), "Idle");
        EXPECT_TRUE(Look() == alive) << death;
    }
}

TEST_F(GooseActorTest, RunsWithFootstepsAndStandsAfterAJump) {
    int steps = 0;
    // The listener holds a reference to the local counter, so it must not be called after the case
    // ends.
    animator.OnClipEvent("Step").AddListener([&steps](const std::string&) { ++steps; });
    animator.SetFloat("RunSpeed", 3);
    animator.SetBool("Run", true);
    StepSeconds(1.9);
    EXPECT_EQ(steps, 12);

    animator.SetBool("Run", false);
    EXPECT_EQ(StateAfter("Jumping"), "Jump");
    EXPECT_EQ(StateAfter("Landed"), "Land");
    StepSeconds(0.5);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
}

}  // namespace
