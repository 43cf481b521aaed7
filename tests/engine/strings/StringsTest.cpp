/*
 * Checks that string helpers count characters rather than bytes, that formatting goes over its
 * pattern once, and that parsing refuses partial or oversized numbers.
 */
#include "engine/core/Strings.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

enum class Mood { Calm, Cross };
BOOST_DESCRIBE_ENUM(Mood, Calm, Cross)

TEST(Strings, CutsAndCasesByCharacter) {
    EXPECT_EQ(Strings::Length("гусь🪿"), 5u);
    // The count of 9 runs past the five characters and is cut to the two left from index 3.
    EXPECT_EQ(Strings::Substring("гусь🪿", 3, 9), "ь🪿");
    EXPECT_EQ(Strings::Substring("гусь", 9), "");
    EXPECT_EQ(Strings::ToUpper("éclair i"), "ÉCLAIR I");
    EXPECT_THAT(Strings::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
}

TEST(Strings, FormatFillsOnceAndLeavesWhatItCannotFill) {
    // Filled-in text isn't scanned again, so the {0} that argument 1 brings along stays.
    EXPECT_EQ(Strings::Format("{1} of {0}", 3, "{0}"), "{0} of 3");
    EXPECT_EQ(Strings::Format("{{{0}}} {1} {x} {} {0", Mood::Cross), "{Cross} {1} {x} {} {0");
    EXPECT_EQ(Strings::Format("{0} {1} {2} {3} {4}", true, 0.1f, 1.0 / 3, 1e7f, Mood{7}),
              "True 0.1 0.333333333333333 1E+07 7");
}

TEST(Strings, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(Strings::ParseInt(" +42 "), 42);
    EXPECT_EQ(Strings::ParseDouble("-1.5e2"), -150);
    // The last one is one more than a 32-bit int holds.
    for (const char* text : {"", "4x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(Strings::ParseInt(text)) << text;
    EXPECT_EQ(ParseEnum<Mood>("Cross"), Mood::Cross);
    EXPECT_FALSE(ParseEnum<Mood>("cross"));
}

}  // namespace
