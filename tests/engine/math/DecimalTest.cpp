/*
 * Checks a decimal number type through the text it reads and writes, and through its comparisons
 * and conversions. Parse and FromDouble give an empty optional for what cannot be held, which
 * TextOf turns into a word that fits in a table.
 */
#include "engine/math/Decimal.h"

#include <gtest/gtest.h>

namespace {

std::string TextOf(const std::optional<Decimal>& value) { return value ? value->ToString() : "none"; }

TEST(DecimalTest, ReadsAndWritesText) {
    // The largest value is 2^96 - 1, and fraction digits that do not fit are rounded away. Ending
    // in 33.56, the long number would need 79228162514264337593543950336 even with one decimal,
    // one too many, so it becomes a whole number ending in 34.
    const std::pair<const char*, const char*> cases[] = {
        {"1.50", "1.50"},
        {" -.05 ", "-0.05"},
        {"-0.0", "0.0"},
        {"1.5e3", "1500"},
        {"25E-3", "0.025"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"79228162514264337593543950336", "none"},
        {"7922816251426433759354395033.56", "7922816251426433759354395034"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"1e999999999999", "none"},
        {"1.2.3", "none"},
        {"1e", "none"},
        {"-", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TextOf(Decimal::Parse(text)), expected) << text;
}

TEST(DecimalTest, ComparesRoundsAndConverts) {
    EXPECT_EQ(*Decimal::Parse("2.00"), Decimal(2));
    EXPECT_LT(*Decimal::Parse("-2.01"), Decimal(-2));
    // Halves go to the even digit: 2.345 to 2.34, but -2.355 to -2.36.
    EXPECT_EQ(Decimal::Parse("2.345")->Round(2).ToString(), "2.34");
    EXPECT_EQ(Decimal::Parse("-2.355")->Round(2).ToString(), "-2.36");
    EXPECT_EQ(TextOf(Decimal::FromDouble(0.1 + 0.2)), "0.3");
    EXPECT_EQ(TextOf(Decimal::FromDouble(1e30)), "none");
    EXPECT_EQ(Decimal::Parse("-0.99")->ToDouble(), -0.99);
    EXPECT_EQ(Decimal::Parse("-7.9")->ToInt64(), -7);
    EXPECT_EQ(Decimal(INT64_MIN).ToInt64(), INT64_MIN);
    // The value fits in a Decimal but not in a signed 64-bit integer.
    EXPECT_EQ(Decimal(UINT64_MAX).ToInt64(), std::nullopt);
}

}  // namespace
