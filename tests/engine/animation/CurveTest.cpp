/*
 * Checks the arithmetic behind motion: easing shapes, keyed curves beyond their ends, a gradient
 * and a damped approach to a target. It needs no scene, so the tests are plain functions of
 * numbers.
 */
#include "engine/animation/Curve.h"

#include <gtest/gtest.h>

#include "engine/animation/Gradient.h"
#include "engine/animation/SmoothDamp.h"

TEST(Ease, EveryShapeRunsFromZeroToOneWithoutAJump) {
    // Relies on the enum having no gaps between these two shapes.
    for (int index = static_cast<int>(Ease::InSine); index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(ApplyEase(ease, step / 1000.0f), ApplyEase(ease, (step + 1) / 1000.0f), 0.03f) << index;
        }
    }
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(ApplyEase(Ease::OutBounce, 0.5f), 0.7656f, 0.001f);
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.6f), 1);
    EXPECT_EQ(ApplyEase(Ease::Punch, 1), 0);
}

TEST(Curve, WrapsOutsideItsKeys) {
    const Curve ramp{{1, 0}, {3, 10}};
    // The keys span 1 to 3. At 3.5 a loop lands on 1.5, giving 2.5, while a ping-pong turns back
    // to 2.5, giving 7.5. A loop at exactly 3 keeps the end value.
    const struct {
        WrapMode mode;
        float time, value;
    } cases[] = {{WrapMode::Clamp, 0, 0},         {WrapMode::Clamp, 9, 10},     {WrapMode::Loop, 3, 10},
                 {WrapMode::Loop, 3.5f, 2.5f},    {WrapMode::Loop, 0.5f, 7.5f}, {WrapMode::PingPong, 3.5f, 7.5f},
                 {WrapMode::PingPong, 0.5f, 2.5f}};
    for (const auto& [mode, time, value] : cases) EXPECT_FLOAT_EQ(ramp.Wrapped(mode).Evaluate(time), value) << time;

    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_EQ(Curve::Constant(4).Wrapped(WrapMode::Loop).Evaluate(7), 4);
    EXPECT_FLOAT_EQ(Gradient::FadeOut(0.5f).Evaluate(0.75f).a, 0.5f);
}

TEST(SmoothDamp, ArrivesWithoutOvershootingAndStandsStillWithoutTime) {
    float velocity = 500;
    float value = 0;
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 1, velocity, 0.2f, 1.0f / 60);
        // A start velocity of 500 would carry the value far past 1 in one frame, so the result has
        // to be capped.
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 0.001f);

    Vec3 drift(1, 0, 0);
    EXPECT_EQ(SmoothDamp(Vec3(2), Vec3(2), drift, 0, 0), Vec3(2));
    EXPECT_EQ(drift, Vec3(1, 0, 0));

    velocity = 0;
    // The short way from 350 to 10 degrees leads up through 360.
    EXPECT_GT(SmoothDampAngle(350, 10, velocity, 0.2f, 0.1f), 350);
}
