/*
 * Checks how arrows turn and sink by stepping time in a bare city and reading their transforms.
 * Speeds, times and curves are set before StartRotation, and the expected angles follow from speed
 * times time times curve.
 */
#include "minigames/city_smash/ArrowsRotationController.h"
#include "tests/minigames/city_smash/BareCity.h"

namespace CitySmash {
namespace {

class CityArrows : public BareCity {
protected:
    ArrowsRotationController& AddArrow() {
        // The parent stands away from the origin, so heights are read as local positions.
        SceneObject& parent = CreateObject("Arrows", {0, 0, 5});
        return parent.AddChild("Arrow").AddComponent<ArrowsRotationController>();
    }

    static float Yaw(const ArrowsRotationController& arrow) {
        // Brings angles above 180 down by a full turn, so 310 reads as -50 and a turn to the
        // negative side can be compared directly.
        const float yaw = arrow.Object().EulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
};

TEST_F(CityArrows, AContinuousArrowTurnsOneWayAtItsSpeedTimesTheCurve) {
    Open();
    ArrowsRotationController& arrow = AddArrow();
    arrow._continuousMovement = true;
    arrow._continuousRotationSpeed = 50;
    arrow._continuousRotationTime = 2;
    // Read from T - 1 to T: full speed in the first half of each period, half speed in the second.
    arrow._continuousCurve = Curve({{1, 1}, {1.5f, 1}, {1.5001f, 0.5f}, {2, 0.5f}});
    arrow.StartRotation();
    StepSeconds(1);
    // One second at 50 degrees a second gives -50; the next, at half speed, adds 25 and gives -75.
    EXPECT_NEAR(Yaw(arrow), -50, 2);
    StepSeconds(1);
    EXPECT_NEAR(Yaw(arrow), -75, 2);
}

TEST_F(CityArrows, ASwingingArrowTurnsBackAtTheEndOfEachSwing) {
    Open();
    ArrowsRotationController& arrow = AddArrow();
    // Equal bounds leave a single possible speed, which makes the angles predictable.
    arrow._pingPongMinimumRotationSpeed = arrow._pingPongMaximumRotationSpeed = 40;
    arrow._pingPongRotationTime = 1;
    arrow._pingPongCurve = Curve::Constant(1);
    arrow.StartRotation();
    StepSeconds(1.05);
    // The swing reaches -40 after 1 s, and the remaining 0.05 s brings it back by 2. Another 0.95
    // s covers the last 38 degrees to 0.
    EXPECT_NEAR(Yaw(arrow), -38, 2);
    EXPECT_TRUE(arrow.IsRotatingClockwise());
    StepSeconds(0.95);
    EXPECT_NEAR(Yaw(arrow), 0, 2);
}

TEST_F(CityArrows, ArrowsSinkWhileTheGooseIsInvulnerableAndRiseAfter) {
    Open();
    ArrowsRotationController& arrow = AddArrow();
    arrow.ListenForInvulnerability(run->IsInvulnerabilityActive());
    run->OnInvulnerabilityToggle(true, 5);
    StepSeconds(1.05);
    EXPECT_FLOAT_EQ(arrow.Object().LocalPosition().y, -0.7f);
    run->OnInvulnerabilityToggle(false, 0);
    // Too short for a full rise, so the arrow is caught on its way up.
    StepSeconds(0.2);
    run->OnInvulnerabilityToggle(true, 5);  // Back down from wherever it has got to.
    Step(1);
    // After one frame the height must lie strictly between the two ends: the arrow goes on from
    // where it was and does not jump.
    EXPECT_LT(arrow.Object().LocalPosition().y, 0);
    EXPECT_GT(arrow.Object().LocalPosition().y, -0.7f);
    StepSeconds(1.05);
    EXPECT_FLOAT_EQ(arrow.Object().LocalPosition().y, -0.7f);
    // Done while the goose is still invulnerable and the arrow is fully down, so the 0 below comes
    // from enabling alone.
    arrow.Object().SetActive(false);
    arrow.Object().SetActive(true);
    EXPECT_EQ(arrow.Object().LocalPosition().y, 0) << "an arrow stands up again whenever it is enabled";
}

}  // namespace
}  // namespace CitySmash
