/*
 * Checks which texts the parser refuses and how members are found by name.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>

namespace {

std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTest, RefusesDeepNestingButNotBracketsInTexts) {
    EXPECT_TRUE(ParseJson(Nested(MaxJsonDepth)));
    EXPECT_FALSE(ParseJson(Nested(MaxJsonDepth + 1)));
    // The backslash is itself escaped, so the quote after it closes the name and the brackets
    // count as nesting. In the next text the quote is escaped and they do not.
    EXPECT_FALSE(ParseJson(R"({"a\\":)" + Nested(1'000'000) + R"(,"b":1})"));
    EXPECT_TRUE(ParseJson(R"(["\")" + Nested(1000) + R"("])"));
    EXPECT_FALSE(ParseJson(""));
    EXPECT_FALSE(ParseJson("1e999"));
}

TEST(JsonTest, PrefersTheExactNameToAnotherCase) {
    const Json object = *ParseJson(R"({"NAME": 1, "name": 2})");
    EXPECT_EQ(*FindMemberAnyCase(object, "name"), 2);
    EXPECT_EQ(*FindMemberAnyCase(object, "Name"), 1);
    EXPECT_EQ(FindMember(object, "Name"), nullptr);
}

}  // namespace
