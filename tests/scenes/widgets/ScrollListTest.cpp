/*
 * Drives a scroll list as a scene would: rows of text, numbers and placeholders are made from
 * templates, put in order, removed, dragged and hidden. The fixture gives the list its templates
 * before the scene is wired and loaded, and the tests then read the result from the visible texts,
 * after letting two frames pass for the layout. Rows are found again by their value, so the
 * numbers and names in a test serve as keys. The later tests switch the scroll view itself on and
 * off, by the direction of a drag or by the room a box has.
 */
#include "app/wiring/SceneWiring.h"
#include "tests/scenes/widgets/WidgetScene.h"
#include "ui/lists/ScrollDragHandler.h"
#include "ui/lists/ScrollLayoutElement.h"
#include "ui/lists/ScrollListController.h"
#include "ui/lists/ScrollListItemOcclusion.h"

namespace {

using namespace kit;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

template <class T>
class LabelRow : public Component, public IScrollListItem<T>, public IDependency {
public:
    bool isWired = false;

    void SetData(T data) override {
        _data = data;
        Object().template GetComponentInChildren<Text>()->SetText(fmt::format("{}", data));
    }
    T GetData() const override { return _data; }
    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override { isWired = true; }

private:
    T _data{};
};

/// As a scene binds the list's drag handler on the list's object.
class DragToList : public Component, public IDragHandler {
public:
    Ref<ScrollListController> list;

    void OnDrag(const PointerEvent& event) override { list->OnDrag(event); }
};

class ScrollListTest : public WidgetScene {
protected:
    ScrollListTest() {
        list.defaultTemplate = RowTemplate<std::string>(UIPalette::White);
        list.templates = {RowTemplate<std::string>(UIPalette::Green), RowTemplate<double>(UIPalette::Sand)};
        list.placeholderTemplate = CreateTemplate("Filler");
        Center({800, 120}).ApplyTo(*list.placeholderTemplate);
        Label(*list.placeholderTemplate, "Label", "-", Style::Heading);
        WireScene().Load();
    }

    // The card is a child of the row, and it is the card that gets switched off when out of sight.
    // The row stays active and keeps its place, so the list's length does not change.
    template <class T>
    static SceneObject& RowTemplate(Color color) {
        SceneObject& row = CreateTemplate("Row");
        Center({800, 120}).ApplyTo(row);
        SceneObject& card = Card(row, "Card", Fill(), color).Object();
        Label(card, "Label", "", Style::Line);
        row.AddComponent<LayoutElement>();
        row.AddComponent<LabelRow<T>>();
        row.AddComponent<ScrollListItem>().view = card;
        row.AddComponent<ScrollListItemOcclusion>().viewRoot = card;
        return row;
    }

    std::vector<std::string> Shown() {
        Step(2);
        return UIQueries::VisibleTexts();
    }

    // Must stay above the list, which is added to this view's object as the members are
    // initialised.
    ScrollView& view = ScrollList(screen, "List", Center({900, 900}));
    ScrollListController& list = view.Object().AddComponent<ScrollListController>();
};

TEST_F(ScrollListTest, RowsOfTwoTypesAreWiredPlacedSortedAndRemoved) {
    const std::string ada = "Ada", bob = "Bob";
    const auto names = list.AddItems(std::vector{ada, bob});
    // The 1 is the place of the first new row, so the numbers land between Ada and Bob.
    list.AddItems(std::vector{1.5, 2.5}, 1);
    list.AddPlaceholders(2);
    EXPECT_THAT(Shown(), ElementsAre("Ada", "1.5", "2.5", "Bob", "-", "-"));
    EXPECT_EQ(list.GetTemplate<std::string>(), list.defaultTemplate);
    EXPECT_FALSE(list.GetTemplate<char>());
    EXPECT_TRUE(list.GetItem(ada)->GetComponent<LabelRow<std::string>>()->isWired);
    screenshots.Save("list");

    list.RefreshItems({names[1], names[0]});
    // An int is a place and a double is a value here. After the sort the rows are Bob, Ada, 1.5,
    // 2.5, so place 2 removes 1.5; no row holds 7.5, and that call changes nothing. The 3.5 added
    // next goes before the placeholders, not after them.
    list.RemoveItem(2);
    list.RemoveItem(7.5);
    list.AddItem(3.5);
    EXPECT_THAT(Shown(), ElementsAre("Bob", "Ada", "2.5", "3.5", "-", "-"));

    const Vec3 top = names[1]->Position();
    names[1]->GetComponent<ScrollListItem>()->SetActive(false);
    Step(2);
    EXPECT_EQ(names[0]->Position(), top);

    list.Clear();
    list.AddItem(bob);
    list.AddPlaceholders(3);
    EXPECT_THAT(Shown(), ElementsAre("Bob", "-", "-", "-"));
    // One row and three placeholders: the cleared ones are gone from the content, not just hidden.
    EXPECT_EQ(view.content->Object().ChildCount(), 4);
    EXPECT_FALSE(list.GetItem(ada));
}

TEST_F(ScrollListTest, RowsFarOutOfSightAreSwitchedOffAsTheListIsDragged) {
    // Thirty rows of 120 are at least 3600 high in a view of 900, so at most eight can be seen
    // whole or in part at the top.
    for (double number = 1; number <= 30; ++number) list.AddItem(number);
    const auto isDrawn = [&](double number) { return list.GetItem(number)->Child(0).ActiveSelf(); };
    Step(2);
    Swipe(view, {0, 300});
    EXPECT_FALSE(isDrawn(1));
    EXPECT_TRUE(isDrawn(8));
    EXPECT_FALSE(isDrawn(30));
    Swipe(view, {0, -300});
    EXPECT_TRUE(isDrawn(1));

    // A drag counts as sideways only if it goes further across than along: 4 against 4 leaves
    // scrolling on, 5 against 4 turns it off. The next swipe then moves nothing, though its end is
    // still reported.
    list.OnDrag({.delta = {4, -4}});
    EXPECT_TRUE(view.Enabled());
    list.OnDrag({.delta = {-5, 4}});
    int drags = 0;
    view.Object().AddComponent<ScrollDragHandler>().OnEndDragEvent.AddListener([&] { ++drags; });
    Swipe(view, {0, 300});
    EXPECT_EQ(drags, 1);
    EXPECT_TRUE(isDrawn(1));

    view.SetEnabled(true);
    view.Object().AddComponent<DragToList>().list = list;
    Swipe(view, {0, 300});
    EXPECT_TRUE(view.Enabled());
    EXPECT_FALSE(isDrawn(1));
    Swipe(view, {-300, 20});
    EXPECT_FALSE(view.Enabled());
    // Three swipes since the listener was added, one of them with scrolling off from the start.
    EXPECT_EQ(drags, 3);
}

TEST_F(ScrollListTest, ABoxScrollsOnlyWhileItsPreferredSizeIsMoreThanTheRoomLeft) {
    for (double number = 1; number <= 30; ++number) list.AddItem(number);
    auto& box = view.Object().AddComponent<ScrollLayoutElement>();
    box.isVertical = true;
    box.scrollPreferredHeight = 900;
    box.Layout().SetAnchoredPosition({0, -120});

    box.SetPreferredHeight(1801);
    Step(2);
    EXPECT_EQ(box.PreferredHeight(), 900);
    Swipe(view, {0, 300});
    EXPECT_THAT(Shown(), Not(Contains("1")));

    // One less than before and the whole height fits: the box takes all 1800, scrolling stops, and
    // the list is back at its first row although it had been swiped away.
    box.SetPreferredHeight(1800);
    EXPECT_THAT(Shown(), Contains("1"));
    EXPECT_FALSE(view.Enabled());
    EXPECT_EQ(box.PreferredHeight(), 1800);
}

}  // namespace
