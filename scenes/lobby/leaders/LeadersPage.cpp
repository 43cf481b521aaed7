/*
 * Builds the leaders page: challenge tabs, a timer with two filters, a card for the first place
 * and a scrolling board. The tab switcher is the hub: BuildLeadersPage makes it first and stores
 * the tabs, the filters, the timer and the scroll controller in its fields. The controller in turn
 * gets pools for rows and delimiters, one ribbon for each milestone and the player's own row. Row
 * heights are kept both in the layout and in the components, from the same constants. In the end
 * the switcher is moved behind its siblings.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "lobby/competition/leaderboard/ChallengeTab.h"
#include "lobby/competition/leaderboard/LeaderboardFirstPlaceItem.h"
#include "lobby/competition/leaderboard/LeaderboardMilestoneScrollItem.h"
#include "lobby/competition/leaderboard/LeaderboardScrollController.h"
#include "lobby/competition/leaderboard/LeaderboardScrollItem.h"
#include "lobby/competition/leaderboard/LeaderboardTimer.h"
#include "lobby/competition/leaderboard/LeadersPartLeaderboardTabSwitcher.h"
#include "lobby/competition/leaderboard/MainViewLeadersPart.h"
#include "lobby/screens/tips/ChallengeTabFtueEventContainer.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "ui/widgets/SimpleTemplatePool.h"

namespace LobbyScene {
namespace {

using namespace kit;

// From the top down, the tabs span 20 to 150, the filters 170 to 290 and the leader's card 290 to
// 520, and the board begins at 540. Each part adds up its own top from these heights, so a new
// strip between them has to be counted in every part below it.
constexpr float TabsHeight = 130;
constexpr float FiltersHeight = 120;
constexpr float LeaderHeight = 230;
constexpr float Gap = 20;
constexpr float Sides = 30;
const Vec2 RowSize{980, 124};
constexpr float DelimiterHeight = 90;
constexpr float MilestoneHeight = 110;

/// A place in the list's content: its middle is set by the list, from the content's top.
Place ListPlace(Vec2 size) { return {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .size = size}; }

ChallengeTab& AddTabTemplate(SceneObject& tabs) {
    Button& button = TapArea(tabs, "ChallengeTab", Center({320, TabsHeight}));
    auto& tab = button.Object().AddComponent<ChallengeTab>();
    tab._button = WithClick(button);
    // The lit look fills the whole tab, while the other is inset by 8 and has smaller letters, so
    // that the chosen tab stands out by size as well as by colour.
    SceneObject& on = Card(button.Object(), "On", Fill(), UIPalette::Yellow).Object();
    tab._activeText = Label(on, "Label", "", Style::Heading.Sized(54), Fill(16));
    tab._activeView = on;
    SceneObject& off = Card(button.Object(), "Off", Fill(8), UIPalette::Night).Object();
    tab._inactiveText = Label(off, "Label", "", Style::Heading.Sized(48), Fill(16));
    tab._inactiveView = off;
    // Each tab's copy names its tips after its own challenge.
    tab._challengeFtueEventContainer = button.Object().AddComponent<Ftue::ChallengeTabFtueEventContainer>();
    return tab;
}

/// A filter that the player turns on and off: lit, with a tick, while on.
Button& AddFilter(SceneObject& parent, const std::string& name, const std::string& term, const std::string& icon,
                  Ref<SceneObject>& onView, Ref<SceneObject>& offView) {
    Button& button = WithClick(BlankButton(parent, name, Center({300, FiltersHeight - 10}), UIPalette::Blue));
    // Both looks lie on the button's face in the same place, so one must be hidden while the other
    // shows. They are handed back through the references, which are fields of the switcher.
    SceneObject& face = FaceOf(button);
    SceneObject& on = Node(face, "On");
    Icon(on, "check", Left(Vec2(60), {4, 0}));
    Label(on, "Label", Term(term), Style::Tag.Sized(42).Colored(UIPalette::Yellow), Fill({.left = 64}));
    onView = on;
    SceneObject& off = Node(face, "Off");
    Icon(off, icon, Left(Vec2(60), {4, 0}));
    Label(off, "Label", Term(term), Style::Tag.Sized(42), Fill({.left = 64}));
    offView = off;
    return button;
}

/// Calm while there is time, orange near the end, red for the last stretch. The last look's threshold lies far below
/// zero, so that it stays once it has come.
LeaderboardTimer& AddTimer(SceneObject& parent) {
    SceneObject& pill = Pill(parent, "Timer", Left({400, FiltersHeight - 16}), UIPalette::Shade).Object();
    auto& timer = pill.AddComponent<LeaderboardTimer>();
    Icon(pill, "clock", Left(Vec2(74), {14, 0}));
    // Ordered from calm to urgent, with falling thresholds. The position in this table also
    // numbers the nodes, from Look0 to Look2.
    const std::pair<Color, float> looks[] = {
        {UIPalette::White, 0.25f}, {UIPalette::Orange, 0.04f}, {UIPalette::Red, -1e9f}};
    int index = 0;
    for (const auto& [color, threshold] : looks) {
        // Each look has its own container with both texts, so that a change of look swaps one
        // object for another and recolours nothing. Whoever writes the time must use the texts of
        // the look on show.
        SceneObject& look = Node(pill, "Look" + std::to_string(index++), Fill({.left = 96, .right = 18}));
        LeaderboardTimer::ChallengeTimer entry;
        entry._timeDescription =
            Label(look, "Description", "", Style::Tag.Sized(30).Colored(color).FlushLeft(), Fill({.bottom = 56}));
        entry._timeCounter =
            Label(look, "Time", "", Style::Heading.Sized(46).Colored(color).FlushLeft(), Fill({.top = 34}));
        entry._timerContainer = look;
        entry._thresholdPercentage = threshold;
        timer._challengeTimers.push_back(entry);
    }
    return timer;
}

/// Place, name, the change of place and the points, on a card of `color`.
LeaderboardScrollItem& BuildRow(SceneObject& object, Color color, Color ink) {
    // Serves the pooled rows as well as the player's own row, which differ in the card's colour
    // alone, so a change here reaches both.
    auto& row = object.AddComponent<LeaderboardScrollItem>();
    // The list reckons with this height, and the objects are made at RowSize too; the two must
    // stay equal.
    row.itemHeight = RowSize.y;
    // The card is 8 shorter at the top and the bottom, 108 of 124, so that rows placed edge to
    // edge show a gap of 16.
    SceneObject& card = Card(object, "Card", Fill({.top = 8, .bottom = 8}), color).Object();
    SceneObject& disc = Pill(card, "Place", Left({150, 90}, {16, 0}), UIPalette::Night).Object();
    row._positionLabel = Label(disc, "Number", "", Style::Tag.Sized(44), Fill(8));
    row._playerName =
        Label(card, "Name", "", Style::Line.Sized(46).Colored(ink).FlushLeft(), Fill({.left = 190, .right = 330}));
    row._points = Label(card, "Points", "", Style::Heading.Sized(50).Colored(UIPalette::Yellow).FlushRight(),
                        Fill({.left = 650, .right = 30}));

    // The three kinds of shift are stacked in this one place, to be shown one at a time. The
    // common root allows hiding the whole column.
    SceneObject& shifts = Node(card, "Shift", Right({120, 90}, {220, 0}));
    row._rootShiftItems = shifts;
    using Kind = LeaderboardScrollItem::ShiftType;
    const auto addShift = [&](Kind kind, const std::string& icon, Color tint) {
        SceneObject& root = Node(shifts, std::string(EnumName(kind)));
        // Stays empty for a kind without an icon: an unchanged place shows "=" and has no number.
        // Code that writes the number must therefore check the label first.
        Ref<Text> label;
        if (icon.empty()) {
            Label(root, "Same", "=", Style::Heading.Sized(50).Colored(tint));
        } else {
            Icon(root, icon, Left(Vec2(48))).SetColor(tint);
            label = Label(root, "By", "", Style::Tag.Sized(34).Colored(tint).FlushLeft(), Fill({.left = 50}));
        }
        // The kind is stored with its root and label, so that an entry can be looked up by kind
        // and not by its position.
        row._shiftItems.push_back({.Type = kind, .Root = root, .Label = label});
    };
    addShift(Kind::Equals, "", UIPalette::Grey);
    addShift(Kind::Positive, "arrow_up", UIPalette::Green);
    addShift(Kind::Negative, "arrow_down", UIPalette::Red);
    return row;
}

LeaderboardFirstPlaceItem& AddLeaderCard(SceneObject& area) {
    SceneObject& card =
        Card(area, "Leader", TopBand(LeaderHeight, TabsHeight + FiltersHeight + 2 * Gap, Sides), UIPalette::Yellow)
            .Object();
    auto& leader = card.AddComponent<LeaderboardFirstPlaceItem>();
    SceneObject& disc = Pill(card, "Crown", Left(Vec2(170), {24, 0}), UIPalette::Ink).Object();
    Icon(Pill(disc, "Face", Fill(7), UIPalette::Orange).Object(), "crown", Fill(24));
    leader._nickname = Label(card, "Nickname", "", Style::Heading.Sized(60).FlushLeft(),
                             Fill({.left = 220, .right = 290, .top = 20, .bottom = 120}));
    leader._score = Label(card, "Score", "", Style::Title.Sized(76).FlushRight(),
                          Fill({.left = 700, .right = 36, .top = 20, .bottom = 110}));
    // The description and the notice that there is none to show share this place, so they should
    // not be visible together.
    const Place below = Fill({.left = 220, .right = 36, .top = 120, .bottom = 18});
    leader._description = Label(card, "Description", "", Style::Caption.Sized(38).Colored(UIPalette::Ink), below);
    leader._notAvailableText = Label(card, "NotAvailable", "", Style::Caption.Sized(38).Colored(UIPalette::Red), below);
    return leader;
}

SceneObject& DelimiterTemplate() {
    SceneObject& object = ListPlace({RowSize.x, DelimiterHeight}).ApplyTo(CreateTemplate("Delimiter")).Object();
    // The pool takes its template as a PoolableObject, and this object has no other component that
    // could stand for one. AddList fetches it again by type.
    object.AddComponent<PoolableObject>();
    SceneObject& band = Pill(object, "Band", Center({760, 64}), UIPalette::Shade).Object();
    Label(band, "Label", Term("Leaderboard_Beyond100"), Style::Tag.Sized(38), Fill(8));
    return object;
}

SceneObject& MilestoneTemplate(SceneObject& content, const std::string& name, Color color) {
    // Made inside the list's content and not as a template, since there is one ribbon for each
    // milestone and the list moves that very object.
    SceneObject& object = ListPlace({RowSize.x, MilestoneHeight}).ApplyTo(Node(content, "Milestone_" + name)).Object();
    auto& item = object.AddComponent<LeaderboardMilestoneScrollItem>();
    // Kept equal to the object's own height, so that the place reserved in the list fits the
    // ribbon.
    item._height = MilestoneHeight;
    SceneObject& ribbon = Card(object, "Ribbon", Fill({.top = 10, .bottom = 10}), color).Object();
    Icon(ribbon, "trophy", Left(Vec2(70), {20, 0}));
    item._milestoneName =
        Label(ribbon, "Name", "", Style::Heading.Sized(46).FlushLeft(), Fill({.left = 104, .right = 480}));
    // Three rewards of 140 with two gaps of 16 need 452 and fit into 460. The name's right inset
    // of 480 is this width plus the 20 at the edge.
    SceneObject& rewards = Row(ribbon, "Rewards", Right({460, 80}, {20, 0}), 16, Alignment::MiddleRight).Object();
    // These words are stored as the names of the prototypes, so they are keys and their spelling
    // counts.
    for (const std::string& reward : {"ticket", "spin", "trainingTicket"}) {
        SceneObject& prototype = Node(rewards, "Reward_" + reward, Center({140, 80}));
        auto& rewardItem = prototype.AddComponent<LeaderboardMilestoneRewardItem>();
        // The key and the icon are spelled differently for this one reward; the other two use the
        // key as the icon's name.
        Icon(prototype, reward == "trainingTicket" ? "training_ticket" : reward, Left(Vec2(64)));
        rewardItem._count = Label(prototype, "Count", "", Style::Tag.Sized(40).FlushLeft(), Fill({.left = 68}));
        // Each reward has a prototype of its own with a fixed icon, so that a copy needs just its
        // count.
        item._rewardPrototypes.push_back({.Name = reward, .Prototype = prototype});
    }
    return object;
}

LeaderboardScrollController& AddList(SceneObject& area, SceneObject& page) {
    // The three strips above and three gaps: 130 + 120 + 230 + 60 = 540, which is 20 below the
    // leader's card.
    const float top = TabsHeight + FiltersHeight + LeaderHeight + 3 * Gap;
    SceneObject& board =
        Card(area, "Board", Fill({.left = Sides, .right = Sides, .top = top, .bottom = Gap}), UIPalette::Night)
            .Object();
    ScrollView& view = ScrollArea(board, "Leaderboard", Fill({.left = 10, .right = 10, .top = 14, .bottom = 14}));
    // Clamped, so that the list stops at its ends and cannot be pulled past them.
    view.movement = ScrollView::Movement::Clamped;
    auto& list = view.Object().AddComponent<LeaderboardScrollController>();
    list._scrollRect = view;
    list._viewport = view.viewport;
    SceneObject& content = view.content->Object();

    SceneObject& rowTemplate = ListPlace(RowSize).ApplyTo(CreateTemplate("LeaderRow")).Object();
    // The pools are nodes of the page, outside the scrolled content, so the content holds just
    // what belongs to the list.
    auto& rowPool = Node(page, "RowPool").AddComponent<SimpleTemplatePool>();
    // The row component can be the pool's template itself, which is why BuildRow adds no
    // PoolableObject of its own.
    rowPool.Template = BuildRow(rowTemplate, UIPalette::Cream, UIPalette::Ink);
    list._itemsPool = rowPool;
    auto& delimiterPool = Node(page, "DelimiterPool").AddComponent<SimpleTemplatePool>();
    delimiterPool.Template = DelimiterTemplate().GetComponent<PoolableObject>();
    list._delimetersPool = delimiterPool;

    // The names are the keys by which a milestone finds its ribbon, and they end up in the
    // object's name as well, as in Milestone_gold.
    for (const auto& [name, color] : {std::pair{"gold", UIPalette::Orange}, std::pair{"silver", UIPalette::Slate},
                                      std::pair{"bronze", UIPalette::Pink}}) {
        list._milestoneItems.push_back(
            {.MilestoneName = name, .ItemPrototype = MilestoneTemplate(content, name, color)});
    }
    // The player's row is an object of its own and does not come from the pool, so it can stay in
    // view while the rows around it are reused.
    SceneObject& own = ListPlace(RowSize).ApplyTo(Node(content, "OwnRow")).Object();
    LeaderboardScrollItem& ownRow = BuildRow(own, UIPalette::Green, UIPalette::Ink);
    list._localPlayerItem = ownRow;
    // A tap on the player's row, stuck to an edge, brings its place into view.
    Button& jump = TapArea(own, "OwnRow");
    // Holds references rather than bare pointers and checks them on the tap, because the list or
    // the row may be gone by then.
    jump.onClick.AddListener([list = Ref(list), row = Ref(ownRow)] {
        if (list && row) list->OnScrollToItem(&*row);
    });
    return list;
}

}  // namespace

void BuildLeadersPage(const Frame&, MainViewLeadersPart& part, SceneObject& area) {
    // The pools go on the area's parent, so the area must already be in place under its page when
    // this is called.
    SceneObject& page = *area.Parent();
    // After the list and the timer, which it sets going.
    auto& switcher = Node(area, "Selection").AddComponent<LeadersPartLeaderboardTabSwitcher>();
    part.tabSwitcher = switcher;

    SceneObject& tabs = Row(area, "Tabs", TopBand(TabsHeight, Gap, Sides), 18).Object();
    switcher._tabGroup = LayoutTransform::Of(tabs);
    // The template lives in the tabs' row itself, which is also stored as the tab group.
    switcher._tabTemplate = AddTabTemplate(tabs);

    SceneObject& filters = Node(area, "Filters", TopBand(FiltersHeight, TabsHeight + 2 * Gap, Sides));
    switcher._leaderboardTimer = AddTimer(filters);
    // Two filters of 300 and the gap of 20 make up the 620.
    SceneObject& toggles = Row(filters, "Toggles", Right({620, FiltersHeight}), 20, Alignment::MiddleRight).Object();
    switcher._friendsButton = AddFilter(toggles, "FriendsFilter", "Leaderboard_Friends", "friends",
                                        switcher._friendsActiveView, switcher._friendsInactiveView);
    switcher._winnersButton = AddFilter(toggles, "WinnersFilter", "Leaderboard_Winners", "trophy",
                                        switcher._winnersActiveView, switcher._winnersInactiveView);

    switcher._leaderboardScrollController = AddList(area, page);
    // The controller must be stored on the line above before its field can be set. The leader's
    // card stands apart from the board, yet it is filled through the same controller.
    switcher._leaderboardScrollController->_firstPlaceItem = AddLeaderCard(area);
    // The switcher was made first, so that its fields could be filled along the way. Moving it to
    // the end puts it behind the timer and the list among the siblings, as the order noted above
    // asks for.
    switcher.Object().SetAsLastSibling();
}

}  // namespace LobbyScene
