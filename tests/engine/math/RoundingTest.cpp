// The arithmetic that scores and timers count on being the same everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Math.h"

namespace {

// Where conversions end up when a value lies beyond the range of int.
constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();

// A plain cast of NaN or of 1e20 to int is undefined in C++, so these functions must settle such
// values themselves: NaN becomes 0 and the rest stop at the nearest limit.
TEST(Rounding, HalvesGoToTheEvenNeighbourAndConversionsSaturate) {
    const struct {
        double value;
        int rounded, floor, ceiling, truncated;
    } cases[] = {
        {0.5, 0, 0, 1, 0},
        {1.5, 2, 1, 2, 1},
        {2.5, 2, 2, 3, 2},
        {-0.5, 0, -1, 0, 0},
        {-1.5, -2, -2, -1, -1},
        {-2.7, -3, -3, -2, -2},
        {1e20, Most, Most, Most, Most},
        {-1e20, Least, Least, Least, Least},
        {INFINITY, Most, Most, Most, Most},
        {NAN, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToInt(c.value), c.rounded);
        EXPECT_EQ(FloorToInt(c.value), c.floor);
        EXPECT_EQ(CeilToInt(c.value), c.ceiling);
        EXPECT_EQ(TruncateToInt(c.value), c.truncated);
    }
}

TEST(Rounding, IntegersWrapInsteadOfOverflowing) {
    EXPECT_EQ(WrappingAdd(Most, 1), Least);
    EXPECT_EQ(WrappingSubtract(Least, 1), Most);
    // The product is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(WrappingMultiply(0x10000, 0x10000), 0);
    EXPECT_EQ(WrappingMultiply(-3, 5), -15);
    // Wraps in the width of the first operand: 260 - 256 = 4.
    EXPECT_EQ(WrappingAdd(std::uint8_t{250}, 10), 4);
}

TEST(Rounding, AnglesAndRepeatsWrapIntoTheirRange) {
    EXPECT_FLOAT_EQ(Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Repeat(7, 3), 1);
    // Goes up to 3 and one step back, hence 2.
    EXPECT_FLOAT_EQ(PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    // Takes the short way of 20 degrees, half of which leads to 360; the result is not wrapped to
    // 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
}

}  // namespace
