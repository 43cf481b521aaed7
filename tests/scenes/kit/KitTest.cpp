/*
 * Builds kit widgets on bare canvases and checks them through UIQueries, by the texts that can be
 * seen and the buttons that can be reached, so that a cover counts and not just a flag. The
 * pictures are checked from the asset folder itself, which brings a newly added file under test
 * without a change here.
 */
#include "scenes/kit/Kit.h"

#include "engine/storage/Assets.h"
#include "engine/ui/UIQueries.h"
#include "platform/localization/Localization.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace kit;
using testing::ElementsAre;
using testing::IsEmpty;
using KitTest = EngineTest;

TEST_F(KitTest, EveryPictureLoadsAndShowsSomething) {
    for (const std::string& file : Assets::List("ui", ".svg")) {
        const auto sprite = Sprite::Load(file.substr(0, file.rfind('.')));
        // The gloss picture only has to load; every other one must also have a solid outline.
        if (!file.ends_with("gloss.svg")) EXPECT_FALSE(sprite->SolidOutline().empty()) << file;
    }
}

TEST_F(KitTest, ADialogCoversTheScreenOnlyWhileShownAlsoWhenTimeStandsStill) {
    // At scale zero scaled time does not advance, so the dialog can only finish opening and
    // closing if its animation runs on unscaled time.
    Time::SetScale(0);
    SceneObject& canvas = ScreenCanvas("UI");
    IconButton(canvas, "Pause", "pause", TopRight(ButtonSize::Round));
    const PopupFrame frame = Dialog(canvas, "Popup", {.title = "Paused", .closeButton = true});
    frame.close->onClick.AddListener([&] { frame.animation.SetBeginState(); });

    frame.animation.SetEndState();
    StepSeconds(1);
    EXPECT_THAT(UIQueries::VisibleTexts(), ElementsAre("Paused"));
    const auto buttons = UIQueries::ReachableButtons();
    // Pause is still on the canvas, but the open dialog covers it, which leaves the close button
    // as the only one in reach.
    ASSERT_EQ(buttons.size(), 1u);

    TapAt(buttons[0].screenPoint);
    StepSeconds(1);
    EXPECT_THAT(UIQueries::VisibleTexts(), IsEmpty());
    EXPECT_EQ(UIQueries::ReachableButtons().at(0).name, "Pause");
}

TEST_F(KitTest, TermsFollowTheLanguageUntilAViewWritesItsOwnText) {
    Localization& localization = Localization::Current();
    localization.ImportCsv("Key,English [en-US],German [de]\nGoose,Goose,Gans\n");
    SceneObject& row = CreateTemplate("Row");
    Label(row, "Name", Term("Goose"), Style::Line, Center({400, 80}));
    SceneObject& canvas = ScreenCanvas("UI");
    Instantiate(row, canvas);
    // Writing a text by hand cuts this copy loose from its term, so the change to German below
    // turns only the other copy.
    Instantiate(row, canvas).GetComponentInChildren<Text>()->SetText("Gus");
    EXPECT_THAT(UIQueries::VisibleTexts(), ElementsAre("Goose", "Gus"));

    localization.SetLanguageAndCode("German", "de");
    EXPECT_THAT(UIQueries::VisibleTexts(), ElementsAre("Gans", "Gus"));
}

}  // namespace
