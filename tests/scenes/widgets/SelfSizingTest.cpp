/*
 * Checks widgets that work out their own size from their contents. Buttons and labels are added to
 * a column and then measured in one pass, which the tests start by tapping a Fit button that calls
 * the shared layout manager. A size is right only after that pass and the two frames that follow
 * it. Containers are the exception: they settle without Fit, within two frames of being added.
 */
#include "tests/scenes/widgets/WidgetScene.h"
#include "ui/library/UILibraryButton.h"
#include "ui/library/UILibraryContentContainer.h"
#include "ui/library/UILibraryLayoutManager.h"
#include "ui/library/UILibraryText.h"

namespace {

using namespace kit;

class SelfSizingTest : public WidgetScene {
protected:
    SelfSizingTest() {
        TextButton(screen, "Fit", "Fit", Bottom(ButtonSize::Medium, {0, 60})).onClick.AddListener([] {
            UILibraryLayoutManager::instance()->ReInitialize();
        });
    }

    UILibraryButton& AddButton(const std::string& words, int maxWidth = 500) {
        Ref<UILibraryButton> button;
        Assemble([&] {
            SceneObject& object = Pill(column, "Button", Center({300, 100}), UIPalette::Green).Object();
            object.AddChild("Label").AddComponent<Text>().SetWrap(false);
            button = object.AddComponent<UILibraryButton>();
            button->text = words;
            // Keeps the smallest width from exceeding the largest: a button of at most 20 gets 20
            // for both.
            button->minWidth = std::min(100, maxWidth);
            button->maxWidth = maxWidth;
        });
        return *button;
    }

    Text& AddLabel(const std::string& words) {
        auto& label = Node(column, "Label", Center({100, 100})).AddComponent<Text>();
        label.SetText(words);
        label.SetFontSize(30);
        label.Object().AddComponent<UILibraryText>();
        return label;
    }

    void Fit() {
        Tap("Fit");
        Step(2);
    }

    SceneObject& column = Column(screen, "Column", Fill()).Object();
};

TEST_F(SelfSizingTest, ButtonsAndLabelsGrowShrinkAndAreCutToFit) {
    std::string speech;
    // Each word is 7 bytes, as ä takes two in UTF-8, so the first 70 bytes are exactly ten words
    // and split no letter.
    for (int word = 0; word < 120; ++word) speech += "gänse ";
    const auto &tiny = AddButton("I"), &plain = AddButton("Play again"),
               &wide = AddButton("Play the whole of this level once again"), &endless = AddButton(speech),
               &hopeless = AddButton("Play", 20);
    const Text &word = AddLabel("Hi"), &sentence = AddLabel(speech.substr(0, 70)), &essay = AddLabel(speech);
    Fit();
    screenshots.Save("self-sizing");

    // The single letter needs less than the least width, so the button rests at 100.
    EXPECT_EQ(tiny.Layout().Width(), 100);
    EXPECT_EQ(tiny.buttonText->FontSize(), 50);
    EXPECT_EQ(plain.buttonText->GetText(), "Play again");
    EXPECT_NEAR(plain.Layout().Width(), plain.buttonText->PreferredWidth() + 30, 1);
    EXPECT_EQ(plain.buttonText->Layout().Width(), plain.Layout().Width());
    // From 480 to 500, so up against the largest width. The letters shrink before any words are
    // dropped: this text is still whole.
    EXPECT_NEAR(wide.Layout().Width(), 490, 10);
    EXPECT_LT(wide.buttonText->FontSize(), 40);
    EXPECT_TRUE(wide.buttonText->GetText().ends_with("again"));
    // Here shrinking was not enough: the letters stop at 21 and the text is cut until it fits in
    // the 500 less the 30 that a button leaves around its words.
    EXPECT_EQ(endless.buttonText->FontSize(), 21);
    EXPECT_NEAR(endless.buttonText->PreferredWidth(), 460, 10);
    EXPECT_EQ(hopeless.buttonText->GetText(), "...");

    EXPECT_EQ(word.Layout().Size(), Vec2(100, 50));
    EXPECT_GT(word.FontSize(), 30);
    // A sentence that fits by wrapping keeps its size of 30; only the essay, too high even when
    // wrapped, is shrunk to 21 and then cut.
    EXPECT_EQ(sentence.FontSize(), 30);
    EXPECT_EQ(sentence.Layout().Width(), 500);
    EXPECT_EQ(essay.FontSize(), 21);
    EXPECT_TRUE(essay.GetText().ends_with("..."));
    EXPECT_LE(essay.PreferredHeight(), 200);
}

TEST_F(SelfSizingTest, WidgetsThatAreOffOrGoneAreLeftOutOfAPass) {
    UILibraryButton& off = AddButton("I");
    off.SetEnabled(false);
    Destroy(AddButton("I").Object());
    Destroy(AddLabel("Hi").Object());
    Step();
    Fit();
    // Still the width it was built with; the pass would have brought a button with this text down
    // to 100.
    EXPECT_EQ(off.Layout().Width(), 300);
}

TEST_F(SelfSizingTest, AContainerTakesItsEntriesWidthAndKeysSwitchItsScrolling) {
    ScrollView& view = ScrollArea(screen, "Box", Center({200, 200}));
    auto& entry =
        Node(view.content->Object(), "Entry", Center({300, 50}, {100, 40})).AddComponent<UILibraryContentEntry>();
    const auto& empty = Node(screen, "Empty", Center({200, 200})).AddComponent<UILibraryContentContainer>();
    Assemble([&] { view.Object().AddComponent<UILibraryContentContainer>().referenceWidth = 4; });
    Step(2);
    EXPECT_EQ(view.Layout().Size(), Vec2(400, 100));
    EXPECT_NEAR(glm::distance(entry.Layout().AnchoredPosition(), Vec2(200, 20)), 0, 0.01);
    EXPECT_EQ(empty.Layout().Size(), Vec2(100, 100));

    // D comes first, so that scrolling is known to be off when E has to turn it on again.
    for (const char key : {'D', 'E'}) {
        Input::SetKey(KeyOf(key), true);
        Step();
        EXPECT_EQ(view.Enabled(), key == 'E');
    }
}

}  // namespace
