/*
 * Lays short texts out in boxes and checks where lines break, where the block stands, how it
 * shrinks and what is cut. Box widths come from measuring pieces of the same text, so the expected
 * breaks don't hang on exact font metrics. The layout tests change one settings object as they go,
 * so the order of statements within a test matters. Further tests check glyph lookup, rich text
 * tags and UTF-8 decoding.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

class TextLayoutTest : public EngineTest {
protected:
    float WidthOf(std::string_view text) const { return TextLayout::Measure(text, settings).x; }

    // Gathers only visible characters, so blanks vanish and "run goose" reads "rungoose". Sizing
    // the result by lineCount keeps a line without characters as an empty string.
    std::vector<std::string> Lines(std::string_view text, float width, float height = 1000) const {
        const TextLayout layout = TextLayout::Place(text, settings, {0, 0, width, height});
        std::vector<std::string> lines(layout.lineCount);
        for (const PlacedCharacter& character : layout.characters) {
            if (character.visible) lines[character.line] += utf8::Encode({&character.code, 1});
        }
        return lines;
    }

    TextSettings settings;
};

TEST_F(TextLayoutTest, BreaksAtBlanksThenHyphensThenAnywhere) {
    EXPECT_THAT(Lines("run goose run", WidthOf("run goose")), ElementsAre("rungoose", "run"));
    EXPECT_THAT(Lines("roll-jump", WidthOf("roll-ju")), ElementsAre("roll-", "jump"));
    EXPECT_THAT(Lines("ooooo", WidthOf("oo")), ElementsAre("oo", "oo", "o"));
    // With no width at all a line still takes one character, or the layout could make no progress.
    EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(Lines("a\n\nb<br>c", 500), ElementsAre("a", "", "b", "c"));
    settings.wrap = false;
    EXPECT_THAT(Lines("run goose run", 10), ElementsAre("rungooserun"));
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
    const Vec2 size = TextLayout::Measure("Honk", settings);
    const auto corner = [&](Alignment alignment) {
        settings.alignment = alignment;
        return TextLayout::Place("Honk  ", settings, {10, 20, 400, 200}).bounds.Min();
    };
    // y grows upwards, so the box from 20 to 220 has its top at 220. The two trailing blanks of
    // the placed text add nothing to its bounds.
    EXPECT_LT(glm::distance(corner(Alignment::UpperLeft), Vec2(10, 220 - size.y)), 0.01f);
    EXPECT_LT(glm::distance(corner(Alignment::MiddleCenter), Vec2(210, 120) - size / 2.0f), 0.01f);
    EXPECT_LT(glm::distance(corner(Alignment::LowerRight), Vec2(410 - size.x, 20)), 0.01f);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanSplitsAWordAndStopsAtItsFloor) {
    const float width = WidthOf("Leaderboard");
    settings.bestFit = true;
    const auto sizeIn = [&](float share) {
        return TextLayout::Place("Leaderboard", settings, {0, 0, width * share, 1000}).fontSize;
    };
    EXPECT_EQ(sizeIn(1), settings.fontSize);
    EXPECT_NEAR(sizeIn(0.5f), settings.fontSize / 2, 0.5f);
    EXPECT_EQ(sizeIn(0.01f), settings.minFontSize);
}

TEST_F(TextLayoutTest, CutsWhatDoesNotFit) {
    const float oneLine = settings.fontSize * 1.5f;
    settings.overflow = TextOverflow::Truncate;
    EXPECT_THAT(Lines("one two", WidthOf("one t"), oneLine), ElementsAre("one"));
    settings.overflow = TextOverflow::Ellipsis;
    EXPECT_THAT(Lines("one\ntwo", 500, oneLine), ElementsAre("one…"));
    settings.wrap = false;
    // A height of 1 is less than a line, yet the first line stays and only the width cuts it.
    EXPECT_THAT(Lines("abcdefgh", WidthOf("abc…"), 1), ElementsAre("abc…"));
}

TEST_F(TextLayoutTest, OtherAlphabetsComeFromTheFaceBehind) {
    const auto font = Font::Default();
    EXPECT_NE(font->GlyphOf(U'Ж').index, 0u);
    EXPECT_NE(font->GlyphOf(U'Ж').face, font->GlyphOf(U'A').face);
    EXPECT_EQ(Font::Find("UI/Fonts/LeagueSpartan/LeagueSpartan-Bold"), font);
    EXPECT_EQ(Font::Find("../../etc/passwd"), nullptr);
}

TEST_F(TextLayoutTest, AGlyphsFieldMeasuresTheDistanceToItsInk) {
    const Glyph& stem = Font::BuiltIn()->GlyphOf(U'l');
    const GlyphField field = stem.face->Paint(stem);
    for (int x = 0; x < field.bitmap.width; ++x) {
        const float at = Lerp(field.min.x, field.max.x, (x + 0.5f) / field.bitmap.width);
        // Negative outside the stem. At the edge itself the expected value is 127.5, and a depth
        // of Spread or more gives 255.
        const float depth = std::min(at - stem.min.x, stem.max.x - at);
        EXPECT_NEAR(field.bitmap.At(x, field.bitmap.height / 2).a,
                    255 * Clamp01(0.5f + 0.5f * depth / GlyphField::Spread), 6);
    }
}

TEST(RichText, NestedTagsStyleTheirCharacters) {
    // The first closing colour tag returns to red and the second to no colour, while the size
    // stays open. A size of 20 against the base of 40 gives 0.5 and replaces the 150%.
    const auto text =
        RichText::Parse("<color=red>a<color=#00ff0080><b>b</b></color><size=150%>c</color><size=20>d", 40);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, Color32(0, 255, 0, 128));
    EXPECT_EQ(text[2].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(text[3].color, std::nullopt);
    EXPECT_TRUE(text[1].bold && !text[2].bold);
    EXPECT_EQ(text[2].scale, 1.5f);
    EXPECT_EQ(text[3].scale, 0.5f);
}

TEST(RichText, WhatIsNoTagOrIsEscapedStaysText) {
    for (const std::string text : {"1 < 2 > 0", "<", "<goose>", "<color=#12>", "<size=nan>", "<size=-3>"}) {
        EXPECT_EQ(RichText::Strip(text), text);
    }
    // A name may itself hold closing tags, and escaping has to keep those as text too.
    for (const std::string name : {"<b>Bob</b>", "</noparse><size=999>x", "<<br>>"}) {
        EXPECT_EQ(RichText::Strip("<i>" + RichText::Escape(name) + "</i>"), name);
    }
}

TEST(Utf8, KeepsSoundTextAndReplacesDamagedSequences) {
    EXPECT_EQ(utf8::Encode(utf8::Decode("aЖ€🦢")), "aЖ€🦢");
    // Whatever its length, a damaged sequence becomes one replacement character, and the x after
    // it is kept.
    for (const char* damaged : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(utf8::Decode(std::string(damaged) + "x"), U"\uFFFDx");
    }
}

}  // namespace
