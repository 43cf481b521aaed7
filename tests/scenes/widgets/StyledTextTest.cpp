/*
 * Checks how text takes its size, font, colour and effects from named styles, and how it shrinks,
 * grows or is cut when the words do not fit. Styles are parsed from JSON and added to a shared
 * manager; texts then refer to them by name. A text catches up with its style or with a new
 * language during a frame, so the tests step once between a change and the checks on it.
 */
#include "engine/text/Font.h"
#include "engine/ui/MeshEffect.h"
#include "platform/localization/Localization.h"
#include "tests/scenes/widgets/WidgetScene.h"
#include "ui/text/CustomText.h"
#include "ui/text/FontSwitcher.h"
#include "ui/text/TextLayoutElement.h"
#include "ui/text/TextStyleManager.h"

namespace {

using namespace kit;
using testing::ElementsAre;
using testing::HasSubstr;
using Priority = CustomText::ResizePriority;
using Fixed = CustomText::RectResizeType;

class StyledTextTest : public WidgetScene {
protected:
    CustomText& AddText(const std::string& words, const std::string& style, Priority priority = Priority::None,
                        Fixed fixed = Fixed::WidthConst) {
        auto& text = Node(column, "Text", Center({800, 100})).AddComponent<CustomText>();
        text.SetText(words);
        text.styleName = style;
        text.resizePriority = priority;
        text.rectResizeType = fixed;
        text.maxWidth = 600;
        // The fixed side keeps its length and the fitter works on the other one, so a text of
        // constant width can only grow in height, and the reverse.
        fixed == Fixed::WidthConst ? FitHeight(text.Object()) : FitWidth(text.Object());
        return text;
    }

    // Counts whole words: 3 gives "Hönk hönk hönk". The "ö" takes two bytes in UTF-8, so a cut
    // made in the middle of a character would show.
    static std::string Honks(int count) {
        std::string words = "Hönk";
        while (--count > 0) words += " hönk";
        return words;
    }

    SceneObject& column = Column(Panel(screen, "Panel", Fill(60)).Object(), "Column", Fill(50)).Object();
};

/// Text that may shrink from 52 to 34.
void AddSampleStyle() {
    TextStyleManager::instance()->Add(TextStyleDataAsset::Parse(
        "Sample", R"({"minFontSize": 34, "maxFontSize": 52, "font": "LeagueSpartan-Bold", "color": "#2A1B54"})"));
}

TEST_F(StyledTextTest, EachPriorityShrinksGrowsAndCutsInItsOwnOrder) {
    // Sixteen words show the difference between the priorities: with the font first they shrink
    // and the height stays, with the rectangle first the height grows and the font stays at 52.
    // Ninety words use up both means and are cut as well. Without a priority the rectangle does
    // not grow, so sixty words shrink and are then cut.
    const struct {
        int words;
        Priority priority;
        Fixed fixed;
        bool shrinks, grows, isCut;
    } cases[] = {
        {2, Priority::None, Fixed::WidthConst, false, false, false},
        {60, Priority::None, Fixed::WidthConst, true, false, true},
        {16, Priority::FirstResizeFont, Fixed::WidthConst, true, false, false},
        {16, Priority::FirstResizeRect, Fixed::WidthConst, false, true, false},
        {90, Priority::FirstResizeRect, Fixed::WidthConst, true, true, true},
        {3, Priority::FirstResizeRect, Fixed::HeightConst, false, true, false},
        {3, Priority::FirstResizeFont, Fixed::HeightConst, true, true, false},
        {30, Priority::FirstResizeRect, Fixed::HeightConst, true, true, true},
    };
    AddSampleStyle();
    AddText("Styled text", "Title");
    for (const auto& expected : cases) {
        // The distance from the start of the array is the row number. It holds only because the
        // loop takes each row by reference; a copy would have an unrelated address.
        SCOPED_TRACE(&expected - cases);
        const CustomText& text = AddText(Honks(expected.words), "Sample", expected.priority, expected.fixed);
        Step();
        // Measures the side that is free to change, which is the height for a constant width and
        // the width otherwise.
        const float length = expected.fixed == Fixed::WidthConst ? text.Layout().Height() : text.Layout().Width();
        EXPECT_EQ(text.FontSize() < 52, expected.shrinks);
        EXPECT_GE(text.FontSize(), 34);
        EXPECT_EQ(length > 100, expected.grows);
        // The 600 is the maximum width that AddText sets.
        EXPECT_LE(length, expected.fixed == Fixed::WidthConst ? 200 : 600);
        EXPECT_EQ(text.GetText().ends_with("..."), expected.isCut);
        // U+FFFD stands for bytes that are not valid UTF-8, as half an "ö" would leave behind.
        EXPECT_THAT(text.GetText(), testing::Not(HasSubstr("\uFFFD")));
    }
    screenshots.Save("styled-text");
}

TEST_F(StyledTextTest, CuttingStopsAtTheEllipsis) {
    AddSampleStyle();
    CustomText& text = AddText("Honk", "Sample");
    // So little height leaves no room even for one word, so letters go until the ellipsis alone
    // remains. Cutting must end there, though that does not fit either.
    text.minHeightField = 1;
    Step();
    EXPECT_EQ(text.GetText(), "...");
}

TEST_F(StyledTextTest, TheStyleFollowsTheLanguageWithItsEffects) {
    Localization& languages = Localization::Current();
    languages.ImportCsv("Key,English [en-US],German [de]\nGoose,Goose,Gans\n");
    // The two language keys differ only in case, and the entry spelled exactly like the language
    // has to win: the empty one would give no red.
    TextStyleManager::instance()->Add(TextStyleDataAsset::Parse(
        "Sign", R"({"outline": {"x": 4}, "languages": {"german": {}, "German": {"color": "#FF0000", "shadow": {}}}})"));
    // A second style of the same name must not replace the first, or the red and the outline
    // expected below would be missing.
    TextStyleManager::instance()->Add(TextStyleDataAsset::Parse("Sign", "{}"));
    const CustomText& text = AddText("Goose", "Sign");
    Step();
    EXPECT_EQ(text.GetFont(), Font::BuiltIn());

    languages.SetLanguageAndCode("German", "de");
    Step();
    EXPECT_EQ(text.GetColor(), Color::Hex(0xFF0000));
    // The language's entry names a shadow but no outline, so the outline of the general style has
    // to go.
    EXPECT_FALSE(text.GetComponent<Outline>());

    languages.SetLanguageAndCode("English", "en-US");
    Step();
    // The style gives only x, so y keeps its default of -1.
    EXPECT_EQ(text.GetComponent<Outline>()->EffectDistance(), Vec2(4, -1));
    // After a switch to German and back exactly one such component may be left; effects must not
    // pile up.
    EXPECT_EQ(text.Object().GetComponents<Shadow>().size(), 1u);
}

TEST_F(StyledTextTest, TheKitsLabelsTakeTheirLookFromNamedStylesAndKeepWhatTheyVary) {
    for (const Lettering& style :
         {Style::Huge, Style::Title, Style::Heading, Style::Tag, Style::Body, Style::Line, Style::Caption}) {
        const TextStyleItem* item = TextStyleManager::instance()->GetStyle(style.style, "");
        // Ends the test on a missing style, since the lines below dereference the pointer.
        ASSERT_TRUE(item) << style.style;
        const CustomText& label = Label(column, style.style, "Honk", style);
        EXPECT_EQ(label.GetFont(), item->font) << style.style;
        EXPECT_EQ(label.GetColor(), item->fontColor) << style.style;
        EXPECT_EQ(label.Look(), item->rim) << style.style;
        EXPECT_EQ(label.Settings().fontSize, item->maxFontSize) << style.style;
        EXPECT_EQ(label.Settings().minFontSize, item->minFontSize) << style.style;
    }

    Localization& languages = Localization::Current();
    languages.ImportCsv("Key,English [en-US],German [de]\nGoose,Goose,Gans\n");
    TextStyleManager::instance()->Add(TextStyleDataAsset::Parse("Sign", R"({
        "minFontSize": 20, "maxFontSize": 40,
        "languages": {"German": {"minFontSize": 15, "maxFontSize": 30, "color": "#FF0000", "rim": {"width": 0.1}}}})"));
    const CustomText& sign = Label(column, "Sign", Term("Goose"), {.style = "Sign"});
    // Overrides size and colour but not the rim, so a change of language still reaches its look.
    const CustomText& own =
        Label(column, "Own", Term("Goose"), Lettering{.style = "Sign"}.Sized(60).Colored(Color::Black));
    CustomText& viewed = Label(column, "Viewed", "Honk", {.style = "Sign"});
    // Set on the finished label and not through its lettering; a change of language must respect
    // this too.
    viewed.SetColor(UIPalette::Green);
    viewed.SetLook(Rim());

    languages.SetLanguageAndCode("German", "de");
    Step();
    EXPECT_EQ(sign.GetText(), "Gans");
    EXPECT_EQ(sign.GetColor(), Color::Hex(0xFF0000));
    EXPECT_EQ(sign.Look().outlineWidth, 0.1f);
    EXPECT_EQ(sign.Settings().fontSize, 30);
    EXPECT_EQ(sign.Settings().minFontSize, 15);
    // A size of its own shrinks by the language's share, and a colour of its own, or one that its view gave it, stays.
    EXPECT_EQ(own.Settings().fontSize, 60);
    // The minimum keeps its ratio to the full size: 15 of 30 is a half, as is 20 of 40 in the
    // general style, and half of 60 is 30.
    EXPECT_EQ(own.Settings().minFontSize, 30);
    EXPECT_EQ(own.GetColor(), Color::Black);
    EXPECT_EQ(own.Look().outlineWidth, 0.1f);
    EXPECT_EQ(viewed.GetColor(), UIPalette::Green);
    EXPECT_EQ(viewed.Look(), Rim());

    languages.SetLanguageAndCode("English", "en-US");
    Step();
    // The general style names neither colour nor rim, so both return to their defaults and nothing
    // German lingers.
    EXPECT_EQ(sign.GetColor(), Color::White);
    EXPECT_EQ(sign.Look(), TextLook());
    EXPECT_EQ(sign.Settings().fontSize, 40);
}

TEST_F(StyledTextTest, BadStylesAreRefusedAndAnUnknownNameFallsBack) {
    // A bad value inside a language's entry is refused like one at the top level. The last input
    // is JSON that breaks off after its opening brace.
    for (const char* json :
         {R"({"minFontSize": 26})", R"({"rim": {"width": -1}})", R"({"languages": {"German": {"maxFontSize": 19}}})",
          R"({"color": "red"})", R"({"font": "None"})", R"({"bold": 1})", "{"}) {
        EXPECT_THROW(TextStyleDataAsset::Parse("Bad", json), std::runtime_error) << json;
    }
    CustomText& text = AddText("Goose", "Unknown");
    // The colour set here does not show until the next frame, when the text has looked for its
    // style, so the first check still sees white.
    text.SetTextColor(Color::Black);
    EXPECT_EQ(text.GetColor(), Color::White);
    Step();
    EXPECT_EQ(text.GetColor(), Color::Black);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unknown")));
}

TEST_F(StyledTextTest, AButtonSwitchesEveryFontBelowItsRoot) {
    Text& hidden = Label(column, "Hidden", "Goose", Style::Line);
    // An inactive label has to be switched too, or it would appear in the old font once shown.
    hidden.Object().SetActive(false);
    auto& change = screen.AddComponent<ChangeFont>();
    change.font = Font::BuiltIn();
    change.root = column;
    TextButton(screen, "Change", "Change", Bottom(ButtonSize::Medium)).onClick.AddListener(change, &ChangeFont::Change);
    Tap("Change");
    EXPECT_EQ(hidden.GetFont(), Font::BuiltIn());

    // Family and weight are joined by a hyphen into the name of the font, here "NotoSans-Bold".
    FontSwitcher::SwitchToFont("NotoSans", column, "Bold");
    EXPECT_EQ(hidden.GetFont()->Name(), "NotoSans-Bold");
    EXPECT_EQ(hidden.Object().AddComponent<TextLayoutElement>().PreferredWidth(), hidden.PreferredWidth());
}

}  // namespace
