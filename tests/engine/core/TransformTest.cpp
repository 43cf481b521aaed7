/*
 * Pins down the conventions of rotations and of the scene hierarchy by comparing positions and
 * directions within a thousandth of a unit.
 */
#include "tests/support/EngineTest.h"

namespace {
using TransformTest = EngineTest;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST_F(TransformTest, RotationsAreLeftHandedAndRoundTrip) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(-Axis::Up));
    // Angles come back within 0 to 360, so 350 does not turn into -10. At pitches of 90 and 270
    // yaw and roll turn about the same axis; the turn has to go to yaw.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(350, 0, 180), Vec3(90, 40, 0), Vec3(270, 40, 0)}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles));
    }
    for (const Vec3& direction : {Vec3(1, 2, 3), Axis::Up, -Axis::Forward}) {
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsNear(Normalized(direction)));
        EXPECT_THAT(FromToRotation(Axis::Forward, direction) * Axis::Forward, IsNear(Normalized(direction)));
    }
}

TEST_F(TransformTest, ChildrenFollowAndReparentingKeepsThePoseAskedFor) {
    SceneObject& parent = CreateObject("Parent", {10, 0, 0}).SetLocalEulerAngles({0, 90, 0}).SetLocalScale(2);
    SceneObject& child = CreateObject("Child", {0, 0, 1});
    const SceneObject& tip = child.AddChild("Tip", {0, 1, 0});

    child.SetParent(parent);
    EXPECT_THAT(tip.Position(), IsNear(Vec3(0, 1, 1)));
    parent.Translate({0, 5, 0}, Space::World);
    EXPECT_THAT(tip.Position(), IsNear(Vec3(0, 6, 1)));
    EXPECT_THAT(Instantiate(tip).Position(), IsNear(tip.Position()));
    // The copy keeps the tip's local (0, 1, 0): doubled by the scale and added to (10, 5, 0), it
    // gives (10, 7, 0).
    EXPECT_THAT(Instantiate(tip, parent).Position(), IsNear(Vec3(10, 7, 0)));
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}
}  // namespace
