/*
 * Checks matching at an offset, replacement, whole matches and escaping in the Regex class on
 * short literal texts.
 */
#include "engine/core/Regex.h"

#include <gtest/gtest.h>

namespace {

TEST(Regex, MatchAtIsAnchoredAndReportsGroups) {
    const Regex number(R"(^(?<whole>\d+)(?:e(?<exponent>\d+))?(?![\w.]))");
    // Here ^ holds at offset 2, where the match has to start, not only at the text's beginning.
    const auto match = number.MatchAt("a+12 + 3e4", 2);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->index, 2u);
    EXPECT_EQ(match->Group("whole"), "12");
    EXPECT_FALSE(match->Group("exponent"));
    EXPECT_EQ(number.MatchAt("a+12 + 3e4", 7)->Group("exponent"), "4");

    EXPECT_FALSE(Regex("b|c").MatchAt("abc"));
    EXPECT_FALSE(
        Regex("b").MatchAt("\xFF"
                           "b"));
    EXPECT_FALSE(number.MatchAt("1", 5));
}

TEST(Regex, ReplacesEveryMatchAndGetsPastEmptyOnes) {
    EXPECT_EQ(Regex("[^a-z]+").Replace("a://b.c", "$0"), "a$0b$0c");
    // Empty matches step over the two bytes of é together, so no dash lands inside it.
    EXPECT_EQ(Regex("x*").Replace("éa", "-"), "-é-a-");
    EXPECT_TRUE(Regex("a|ab", Regex::Case::Ignore).MatchesWhole("AB"));
    EXPECT_TRUE(Regex(Regex::Escape("(a+b)*[1]")).MatchesWhole("(a+b)*[1]"));
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

}  // namespace
