/*
 * Drives buttons, lists, toggles, sliders and text fields with a simulated finger and keyboard,
 * and checks which of them answers. The helpers build controls whose listeners append a word to
 * heard; a test then taps or drags in canvas units from the screen's middle and compares what was
 * heard. Tap empties heard as it returns it, while Drag and Lift leave their words there for a
 * later look. Other tests listen to the game's own gestures, or check what UIQueries reports as
 * visible or reachable.
 */
#include "engine/input/Gestures.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchSurface.h"
#include "engine/ui/UIQueries.h"
#include "tests/engine/ui/UITest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchTest : public UITest {
protected:
    // Buttons left at the default position lie exactly over one another, so the later sibling is
    // the one a touch meets.
    Button& AddButton(SceneObject& parent, const std::string& name, Vec2 position = {}) {
        auto& button = Add<Button>(parent, name, {200, 200}, position);
        button.onClick.AddListener([this, name] { heard.push_back(name); });
        return button;
    }

    // The content starts at its top: 2000 units high and centred at -800, it reaches up to 200,
    // the upper edge of the 400-unit viewport. Its lower end comes into view at +800.
    ScrollView& AddList() {
        auto& list = Add<ScrollView>(root, "List", {400, 400});
        list.Object().AddComponent<RectMask>();
        list.content = Box(list.Object(), "Content", {400, 2000}, {0, -800});
        return list;
    }

    std::vector<std::string> Tap(Vec2 pixel = Pixel(0, 0)) {
        TapAt(pixel);
        return std::exchange(heard, {});
    }

    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const auto& button : UIQueries::ReachableButtons()) names.push_back(button.name);
        return names;
    }

    std::vector<std::string> heard;
};

TEST_F(TouchTest, AClickBubblesFromAChildAndNeedsBothEndsOnTheButton) {
    // The icon lies 300 units to the side and the button reaches only 100, so this tap can get to
    // Play only through its child.
    Add<Image>(AddButton(root, "Play").Object(), "Icon", {50, 50}, {300, 0});
    EXPECT_THAT(Tap(Pixel(300, 0)), ElementsAre("Play"));
    // A height of 150 is outside the button, so the first drag ends off it and the second begins
    // off it.
    Drag(Pixel(0, 0), Pixel(0, 150));
    Lift();
    Drag(Pixel(0, 150), Pixel(0, 0));
    Lift();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchTest, TheTopmostCanvasTakesTheTouch) {
    Button& raised = AddButton(root, "Raised");
    AddButton(root, "Later");
    EXPECT_THAT(Tap(), ElementsAre("Later"));

    auto& nested = raised.Object().AddComponent<Canvas>();
    nested.overrideSorting = true;
    nested.sortingOrder = 1;
    EXPECT_THAT(Tap(), ElementsAre("Later")) << "a canvas without a raycaster is not touched";
    raised.Object().AddComponent<GraphicRaycaster>();
    EXPECT_THAT(Tap(), ElementsAre("Raised"));
    // The layer outranks the order: the root moves to Top with the button it sorts itself, and
    // Raised loses in spite of its order of 1.
    canvas.sortingLayer = SortingLayer("Top");
    EXPECT_THAT(Tap(), ElementsAre("Later"));
}

TEST_F(TouchTest, GroupsSwallowOrPassTouches) {
    AddButton(root, "Behind");
    auto& group = Box(root, "Group").Object().AddComponent<CanvasGroup>();
    AddButton(group.Object(), "Front");
    // Front no longer clicks but still stands in the way, so Behind hears nothing until
    // blocksRaycasts is off as well.
    group.interactable = false;
    EXPECT_THAT(Tap(), IsEmpty());
    EXPECT_THAT(Reachable(), IsEmpty());
    group.blocksRaycasts = false;
    EXPECT_THAT(Tap(), ElementsAre("Behind"));

    // A group faded out, as a popup that waits unseen before it appears, is not drawn: it takes the touch, and its
    // controls are out of reach.
    group.interactable = group.blocksRaycasts = true;
    group.alpha = 0;
    EXPECT_THAT(Tap(), IsEmpty());
    EXPECT_THAT(Reachable(), IsEmpty());
    group.alpha = 0.05f;
    EXPECT_THAT(Tap(), ElementsAre("Front"));
}

TEST_F(TouchTest, AButtonMayGoAtAnyMomentAndAFailingListenerIsOnlyLogged) {
    Button& doomed = AddButton(root, "Doomed");
    // The press lands on Doomed, and Failing has taken its place by the time the finger lifts.
    // Without a press of its own Failing stays silent.
    Drag(Pixel(0, 0), Pixel(5, 0));
    Destroy(doomed.Object());
    Step();
    Button& failing = AddButton(root, "Failing");
    Lift();
    EXPECT_THAT(heard, IsEmpty());

    // This listener destroys the whole UI, its own button included, while the click is still being
    // handed out. The exception must end in the error log, which TakeErrors collects.
    failing.onClick.AddListener([&] {
        Destroy(root);
        throw std::runtime_error("honk");
    });
    EXPECT_THAT(Tap(), ElementsAre("Failing"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("honk")));
}

TEST_F(TouchTest, SwitchingEventsOffReleasesTheFingerWithoutAClick) {
    auto& surface = Add<TouchSurface>(root, "Surface", {800, 800});
    for (const auto& [event, name] : {std::pair(&surface.onPress, "press"),
                                      {&surface.onRelease, "release"},
                                      {&surface.onClick, "click"},
                                      {&surface.onEndDrag, "end"}}) {
        event->AddListener([this, name](const PointerEvent&) { heard.push_back(name); });
    }
    EXPECT_THAT(Tap(), ElementsAre("press", "release", "click"));

    Drag(Pixel(0, 0), Pixel(100, 0));
    // The frame stepped while events are off brings the release and the end of the drag. The later
    // Lift adds nothing, since that touch is already over.
    EventSystem::Current().SetEnabled(false);
    Step();
    EventSystem::Current().SetEnabled(true);
    Lift();
    EXPECT_THAT(heard, ElementsAre("press", "release", "end"));
}

TEST_F(TouchTest, ATouchThatAControlTakesIsNoGestureOfTheGameBeneath) {
    std::vector<std::string> gestures;
    // Declared after gestures and so destroyed before it: the subscriptions tied to it must not
    // outlast the vector they write to.
    const Lifetime lifetime;
    for (const auto& [event, name] : {std::pair(&Gestures::TouchStart(), "start"),
                                      {&Gestures::TouchHeld(), "held"},
                                      {&Gestures::TouchEnd(), "end"}}) {
        event->Subscribe([&gestures, name](const Gesture&) { gestures.push_back(name); }).AddTo(lifetime);
    }
    const auto taken = [&] { return std::exchange(gestures, {}); };
    AddButton(root, "Quit");
    auto& panel = Add<Image>(root, "Panel", {400, 400}, {0, 600});
    const Vec2 onGame = Pixel(600, 0);

    EXPECT_THAT(Tap(), ElementsAre("Quit"));
    EXPECT_THAT(taken(), IsEmpty()) << "the button's alone";
    EXPECT_THAT(Tap(Pixel(0, 600)), IsEmpty());
    EXPECT_THAT(taken(), IsEmpty()) << "a panel blocks the touch";
    EXPECT_THAT(Tap(onGame), IsEmpty());
    EXPECT_THAT(taken(), ElementsAre("start", "end"));
    Drag(Pixel(0, 0), onGame, 2);
    Lift();
    EXPECT_THAT(taken(), IsEmpty()) << "it stays the button's when it leaves it";

    // One that begins on the game stays the game's under the controls, and clicks nothing there.
    Drag(onGame, Pixel(0, 0), 2);
    Lift();
    // The press gives the start, each of the two moving frames a held, and the lift the end.
    EXPECT_THAT(taken(), ElementsAre("start", "held", "held", "end"));
    EXPECT_THAT(heard, IsEmpty());

    // What is not drawn, or while the UI takes no touches, leaves the touch to the game.
    panel.Object().AddComponent<CanvasGroup>().alpha = 0;
    Tap(Pixel(0, 600));
    EXPECT_THAT(taken(), ElementsAre("start", "end"));
    EventSystem::Current().SetEnabled(false);
    Tap();
    EXPECT_THAT(taken(), ElementsAre("start", "end"));
}

TEST_F(TouchTest, AFlungListCancelsTheClickCoastsAndComesToRestAtItsEnd) {
    // With game time stopped the list must still coast, so its motion cannot depend on scaled
    // time.
    Time::SetScale(0);
    ScrollView& list = AddList();
    // The row's middle is at 700 - 800 = -100, so the drag starts on it at -150. The row travels
    // with the finger and is under it again at the release; only the scrolling keeps it from being
    // clicked.
    AddButton(list.content->Object(), "Row", {0, 700});
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);

    Drag(Pixel(0, -150), Pixel(30, 190));
    Lift();
    const float released = list.content->AnchoredPosition().y;
    Step(5);
    EXPECT_GT(list.content->AnchoredPosition().y, released + 100);
    StepSeconds(4);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 0.001f);
    EXPECT_EQ(list.content->AnchoredPosition().x, 0);
    EXPECT_THAT(heard, IsEmpty());

    list.onValueChanged.AddListener([](Vec2) { FAIL() << "it is at rest"; });
    Step(5);
}

TEST_F(TouchTest, OnlyAnElasticListStretchesPastItsEnd) {
    ScrollView& list = AddList();
    for (const auto movement : {ScrollView::Movement::Clamped, ScrollView::Movement::Elastic}) {
        list.movement = movement;
        // The list is at its top, so pulling down by 300 can only stretch it. The two seconds
        // after the release bring it back to 1 for the next round.
        Drag(Pixel(0, 150), Pixel(0, -150));
        EXPECT_EQ(list.VerticalNormalizedPosition() > 1.01f, movement == ScrollView::Movement::Elastic);
        Lift();
        StepSeconds(2);
        EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 0.001f);
    }
}

TEST_F(TouchTest, AListCanBeScrolledWhileItsPopupHasNoSize) {
    ScrollView& list = AddList();
    // At scale 0 the viewport has no size on screen, so the position has to come from the unscaled
    // sizes: half of 2000 - 400 is 800.
    list.Object().SetLocalScale(0);
    list.SetVerticalNormalizedPosition(0);
    Step(5);
    EXPECT_FLOAT_EQ(list.content->AnchoredPosition().y, 800);
}

TEST_F(TouchTest, TogglesAndSlidersFollowTheFinger) {
    auto& toggle = Add<Toggle>(root, "Toggle", {100, 100}, {0, 500});
    toggle.checkMark = toggle.Object().AddChild("Mark");
    Tap(Pixel(0, 500));
    Tap(Pixel(0, 500));
    EXPECT_FALSE(toggle.IsOn() || toggle.checkMark->ActiveSelf());

    auto& slider = Add<Slider>(root, "Slider", {400, 50});
    slider.fillRect = Box(slider.Object(), "Fill", {0, 0});
    slider.wholeNumbers = true;
    slider.SetMaxValue(4);
    // The finger leaves the slider's height but keeps hold of it. At 90 it is (90 + 200) / 400 =
    // 0.725 of the way; times 4 that is 2.9, rounded to 3, and the fill is 3/4 of 400.
    Drag(Pixel(-150, 0), Pixel(90, 300));
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_FLOAT_EQ(slider.fillRect->Width(), 300);
}

TEST_F(TouchTest, AnInputFieldTakesTypingOnlyWhileFocused) {
    auto& field = Add<InputField>(root, "Name", {600, 100});
    field.textComponent = Add<Text>(field.Object(), "Text", {600, 100});
    field.characterLimit = 6;
    field.onEndEdit.AddListener([this](const std::string& text) { heard.push_back(text); });
    Input::Type("lost");
    Step();

    Tap();
    // The line break is dropped, and the limit of 6 keeps the tag's three characters and three
    // letters, counted as characters and not as bytes. Backspace then takes the last letter. A
    // typed tag stays visible, unlike one in a label.
    Input::Type("<b>\nгусь");
    Step();
    Input::SetKey(Key::Backspace, true);
    Step();
    EXPECT_THAT(UIQueries::VisibleTexts(), ElementsAre("<b>гу"));
    EXPECT_THAT(Tap(Pixel(0, 500)), ElementsAre("<b>гу"));
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(TouchTest, ReachableButtonsAreThoseThatATapReallyReaches) {
    AddButton(root, "Covered", {0, 600});
    AddButton(root, "HalfCovered", {200, 600});
    // The cover spans -220 to 220. It hides Covered whole and HalfCovered's middle at 200, but
    // leaves the strip from 220 to 300, where the reported point has to lie.
    Add<Image>(root, "Cover", {440, 300}, {0, 600});
    AddButton(root, "OffScreen", {2000, 0});
    AddButton(root, "Off", {0, -600}).interactable = false;
    SceneObject& rows = AddList().content->Object();
    // The content's offset of -800 puts Peeking's upper edge at -190, ten units inside the mask,
    // which ends at -200. Masked reaches only -400.
    AddButton(rows, "Peeking", {0, 510});
    AddButton(rows, "Masked", {0, 300});

    EXPECT_THAT(Reachable(), ElementsAre("HalfCovered", "Peeking"));
    for (const auto& button : UIQueries::ReachableButtons()) {
        EXPECT_THAT(Tap(button.screenPoint), ElementsAre(button.name));
    }
}

TEST_F(TouchTest, TheBackKeyTapsTheTopmostMarkedControlThatATouchWouldReach) {
    const auto back = [this] {
        Input::SetKey(Key::Escape, true);
        Step();
        Input::SetKey(Key::Escape, false);
        Step(3);
        return std::exchange(heard, {});
    };
    AddButton(root, "Unmarked", {0, -600});
    EXPECT_THAT(back(), IsEmpty());

    AddButton(root, "Pause", {0, 600}).Object().AddComponent<BackKey>();
    EXPECT_THAT(back(), ElementsAre("Pause"));
    Button& close = AddButton(root, "Close", {0, 200});
    close.Object().AddComponent<BackKey>();
    EXPECT_THAT(back(), ElementsAre("Close")) << "the one painted last";
    close.interactable = false;
    EXPECT_THAT(back(), ElementsAre("Pause"));
    // The cover spans heights 0 to 1200 and so hides Pause; Close is still not interactable.
    Add<Image>(root, "Cover", {1200, 1200}, {0, 600});
    EXPECT_THAT(back(), IsEmpty()) << "a covered control is out of reach";
}

TEST_F(TouchTest, VisibleTextsLeaveOutWhatCannotBeSeen) {
    const auto label = [](SceneObject& parent, const std::string& text, Vec2 position = {}) -> Text& {
        auto& added = Add<Text>(parent, "Label", {300, 60}, position);
        added.SetText(text);
        return added;
    };
    label(root, "<b>41</b>");
    label(root, "");
    label(root, "faded").Object().AddComponent<CanvasGroup>().alpha = 0;
    label(root, "shrunk").Object().SetLocalScale(0);
    label(root, "parked", {5000, 0});
    label(root, "inactive").Object().SetActive(false);
    // The content's middle is 800 below the viewport's, far outside a mask that reaches 200.
    label(AddList().content->Object(), "masked");
    EXPECT_THAT(UIQueries::VisibleTexts(), ElementsAre("41"));
}

}  // namespace
