/*
 * Checks the Bezier functions on a quarter circle and on evenly spaced points, then the spline
 * component built on such curves. Spline tests start from TwoCurves, whose points lie on the x
 * axis, so an edit that moves a handle or a joint shows up directly in the coordinates.
 * Neighbouring curves share a joint: points 0, 3 and 6 are joints, the others handles.
 */
#include "ui/tweens/Bezier.h"

#include "tests/support/EngineTest.h"
#include "ui/tweens/BezierSpline.h"

namespace {

using BezierTest = EngineTest;

// The added curve continues the one a new spline starts with, so the joints lie at x = 0, 4 and 8.
BezierSpline& TwoCurves() {
    auto& spline = CreateObject("Spline").AddComponent<BezierSpline>();
    spline.AddCurve({6, 0, 0}, {7, 0, 0}, {8, 0, 0});
    return spline;
}

TEST_F(BezierTest, LengthsAndClamping) {
    const float k = 0.5523f;  // Makes a quarter of the unit circle.
    const Vec3 a{1, 0, 0}, b{1, k, 0}, c{k, 1, 0}, d{0, 1, 0};
    EXPECT_NEAR(Bezier::GetBezierLength(a, b, c, d, 0.0001f), Pi / 2, 0.001);
    // A step of 1 leaves a single chord from a to d. The line after it shows that a curve ending
    // where it starts counts as length 0, whatever its handles do.
    EXPECT_FLOAT_EQ(Bezier::GetBezierLength(a, b, c, d, 1), std::sqrt(2.0f));
    EXPECT_EQ(Bezier::GetBezierLength(a, b, c, a, 0.1f), 0);
    EXPECT_EQ(Bezier::GetPoint(a, b, c, d, 2), d);
    // Unlike GetPoint, Value does not clamp: evenly spaced points give x = 3t, so t = 2 lands at
    // 6.
    EXPECT_EQ(BezierLine2D({0, 0}, {1, 0}, {2, 0}, {3, 0}).Value(2), Vec2(6, 0));
}

TEST_F(BezierTest, ASplineIsReadInTheWorld) {
    BezierSpline& spline = TwoCurves();
    // Points are doubled and then raised by 1, so the joint at 4 is read at (8, 1, 0). Velocity is
    // scaled but not shifted: three times the first handle's distance of 2, doubled, is 12.
    spline.Object().SetPosition({0, 1, 0}).SetLocalScale(2);
    EXPECT_EQ(spline.GetPoint(-1), Vec3(0, 1, 0));
    EXPECT_EQ(spline.GetPoint(0.5f), Vec3(8, 1, 0));
    EXPECT_EQ(spline.GetPoint(7), Vec3(16, 1, 0));
    EXPECT_EQ(spline.GetPointForCurveAtIndex(0, 5), Vec3(8, 1, 0));
    EXPECT_EQ(spline.GetVelocity(0), Vec3(12, 0, 0));
}

TEST_F(BezierTest, HandlesFollowTheModeOfTheirJoint) {
    using enum BezierControlPointMode;
    // The joint is at (4, 0, 0) and its far handle starts 2 away from it. Free leaves that handle
    // alone, Aligned turns it to the opposite direction at its old distance of 2, Mirrored also
    // takes over the distance of 5.
    for (const auto& [mode, opposite] :
         {std::pair{Free, Vec3(6, 0, 0)}, {Aligned, Vec3(4, -2, 0)}, {Mirrored, Vec3(4, -5, 0)}}) {
        BezierSpline& spline = TwoCurves();
        spline.SetControlPointMode(3, mode);
        spline.SetControlPoint(2, {4, 5, 0});
        EXPECT_EQ(spline.GetControlPoint(4), opposite);
    }
}

TEST_F(BezierTest, ALoopStaysClosedThroughEditing) {
    BezierSpline& spline = TwoCurves();
    spline.SetLoop(true);
    // Point 0 is also the end of the loop, so the handles on both sides of the seam, 1 and 5, rise
    // with it.
    spline.SetControlPoint(0, {0, 1, 0});
    EXPECT_EQ(spline.points[1], Vec3(2, 1, 0));
    EXPECT_EQ(spline.points[5], Vec3(7, 1, 0));
    // The new curve goes in after curve 0 and runs 1 upwards from the joint at (4, 0, 0), so its
    // end becomes point 6.
    spline.AddCurve(1, Axis::Up, 0);
    EXPECT_EQ(spline.points[6], Vec3(4, 1, 0));
    // The third removal changes nothing: the last curve stays, and so does the closed end.
    for (const int curvesLeft : {2, 1, 1}) {
        spline.RemoveCurve(0);
        EXPECT_EQ(spline.CurveCount(), curvesLeft);
        EXPECT_EQ(spline.points.back(), Vec3(0, 1, 0));
    }
}

}  // namespace
