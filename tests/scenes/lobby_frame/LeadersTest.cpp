// The Leaders page: the challenges' tabs and filters, the time left, and a long list with the player's row in view.
#include <chrono>

#include "engine/graphics/Graphics.h"
#include "engine/time/Calendar.h"
#include "engine/ui/LayoutTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "lobby/competition/leaderboard/ChallengeTab.h"
#include "lobby/competition/leaderboard/LeaderboardFirstPlaceItem.h"
#include "lobby/competition/leaderboard/LeaderboardScrollController.h"
#include "lobby/competition/leaderboard/LeaderboardScrollItem.h"
#include "lobby/competition/leaderboard/LeaderboardTimer.h"
#include "lobby/competition/leaderboard/LeadersPartLeaderboardTabSwitcher.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using Selection = LeadersPartLeaderboardTabSwitcher::ETAB_SELECTION;

// Exercises the leaderboard page: the tab switcher chooses a challenge and its filters, the scroll
// controller turns the answer into entries, and a small pool of row objects draws those in view.
// Server commands that shape the board, the score or the clock come before Enter, so that the
// first list already reflects them. The geometry helpers read the scrolled content and the
// player's own row, which is one object kept inside the visible area whatever the scroll position.
// Two tests go past the page's flow and call a row or a calculation directly.
class Leaders : public LobbyPlaythrough {
protected:
    // Waits for the page and then for its entries, which come later; most checks would have
    // nothing to look at in an empty list.
    void Enter() {
        SignIn();
        Tap("LeadersTab");
        ASSERT_TRUE(StepUntil([] {
            return FindComponent<MainUIView>()->ActivePartType() == PartTypes::Leaders &&
                   !FindComponent<MainUIViewPartsSwitcher>()->InProgress();
        }));
        ASSERT_TRUE(StepUntil([] { return !List()->Entries().empty(); }, 10));
    }

    static Ref<LeaderboardScrollController> List() { return FindComponent<LeaderboardScrollController>(); }
    static Ref<LeadersPartLeaderboardTabSwitcher> Switcher() {
        return FindComponent<LeadersPartLeaderboardTabSwitcher>();
    }
    static LayoutTransform& Content() { return *List()->_scrollRect->content; }
    static float Visible() { return List()->_viewport->Height(); }
    /// The player's row, from the top of the visible area down to its middle.
    static float OwnRowDepth() {
        const float y = LayoutTransform::Of(List()->_localPlayerItem->Object()).AnchoredPosition().y;
        // Heights run upwards, so a row further down has a lower y, and scrolling down raises the
        // content. A row at -1000 in content raised by 700 gives -(-1000 + 700) = 300, which is
        // 300 below the top edge.
        return -(y + Content().AnchoredPosition().y);
    }
    static int RowObjects() {
        int count = 0;
        // An entry out of view may have no object at all, so that is asked before whether it is
        // active.
        for (const auto& entry : List()->Entries()) count += entry.ScrollItem && entry.ScrollItem->ActiveSelf();
        return count;
    }
    // The steps let the list react to the new position; read at once, the rows would still be
    // placed for the old one.
    void ScrollTo(float y) {
        Content().SetAnchoredPosition({0, y});
        Step(2);
    }
};

TEST_F(Leaders, OneTabForEachChallengeAndTheFirstIsShownWithItsLeaderOnTheCard) {
    Enter();
    std::vector<std::string> tabs;
    for (const auto& tab : Switcher()->Tabs()) tabs.push_back(tab->challengeType());
    EXPECT_EQ(tabs, (std::vector<std::string>{"daily", "weekly", "monthly"}));
    EXPECT_EQ(Switcher()->SelectedChallenge(), "daily");
    EXPECT_TRUE(Switcher()->Tabs()[0]->_activeView->ActiveSelf());
    EXPECT_FALSE(Switcher()->Tabs()[1]->_activeView->ActiveSelf());
    EXPECT_TRUE(Shows("Daily"));
    EXPECT_TRUE(Shows("Best single run of the day wins"));
    for (const auto& entry : List()->Entries()) {
        // Delimiters and milestones carry no user data, hence the test before the position is
        // read. Place 1 must be missing here because the card shows it.
        if (entry.Data) EXPECT_NE(entry.Data->Position, 1);
    }
    EXPECT_TRUE(List()->_firstPlaceItem->Object().ActiveSelf());
    Shot("leaders-daily");

    Tap("WeeklyBoard");
    // The entries are awaited along with the selection, since a change of challenge can leave the
    // list empty until its own answer arrives.
    ASSERT_TRUE(StepUntil([] { return Switcher()->SelectedChallenge() == "weekly" && !List()->Entries().empty(); }));
    EXPECT_TRUE(Switcher()->Tabs()[1]->_activeView->ActiveSelf());
    EXPECT_FALSE(Switcher()->Tabs()[0]->_activeView->ActiveSelf());
    EXPECT_TRUE(StepUntil([this] { return Shows("All your practice points of the week add up"); }, 5));
    Shot("leaders-weekly");
}

TEST_F(Leaders, TheFiltersToggleEachOnItsOwnAndAreReported) {
    Enter();
    Tap("FriendsFilter");
    EXPECT_EQ(Switcher()->TabSelection(), Selection::FRIENDS);
    EXPECT_TRUE(Switcher()->_friendsActiveView->ActiveSelf());
    EXPECT_FALSE(Switcher()->_friendsInactiveView->ActiveSelf());
    Tap("WinnersFilter");
    // The filters are flags that combine: FRIENDS and WINNERS together make 3, and a second tap on
    // FriendsFilter takes only its own flag away.
    EXPECT_EQ(static_cast<int>(Switcher()->TabSelection()), 3);
    Tap("FriendsFilter");
    EXPECT_EQ(Switcher()->TabSelection(), Selection::WINNERS);
    std::vector<std::string> filters;
    for (const Json& parameters : Events("leaderboard_opened")) {
        // The event is also sent without a filter, and those are skipped. What remains is one
        // entry for each of the three taps, naming the filters left on after it.
        if (parameters.contains("leaderboard_filter")) filters.push_back(parameters["leaderboard_filter"]);
    }
    EXPECT_EQ(filters, (std::vector<std::string>{"FRIENDS", "FRIENDS, WINNERS", "WINNERS"}));
    // The last round's list: what each place has done since the player came in.
    ASSERT_TRUE(StepUntil([] { return !List()->Entries().empty(); }, 10));
    Shot("leaders-last-round");
}

TEST_F(Leaders, AThousandRowsScrollOnAFewPooledRowsWithThePlayersRowInView) {
    // The large list, the nickname with tags and the score are in place before signing in. The
    // score is chosen so that the player's place lies far down, which is checked below before it
    // is relied on.
    server.Command("leaderboard", {{"rows", 1000}});
    server.Command("player", {{"nickname", "<b>Bold</b>"}});
    server.Command("score", {{"points", 400}});
    Enter();
    ASSERT_TRUE(StepUntil([] { return List()->CurrentData().size() == 1000; }, 10));

    // Place 1 is on the card, a delimiter follows place 100, and each milestone stands before its first place.
    int delimiters = 0, milestones = 0, ownIndex = -1, index = 0;
    // One pass adds up the heights, so depth is the top of the current entry and, at the end, the
    // length of the whole list.
    float ownDepth = 0, depth = 0;
    const int userId = Get<UserController>().User.Id().Value();
    for (const auto& entry : List()->Entries()) {
        // An entry without data is a delimiter if it has a pool and a milestone if it has none.
        if (!entry.Data && entry.Pool) {
            ++delimiters;
            ASSERT_EQ(List()->Entries().at(index + 1).Data->Position, 101);
        }
        if (!entry.Data && !entry.Pool) ++milestones;
        // The middle of the player's row: with 1000 above it and a height of 124, that is 1062.
        if (entry.Data && entry.Data->Id == userId) ownIndex = index, ownDepth = depth + entry.ItemHeight / 2;
        depth += entry.ItemHeight;
        ++index;
    }
    EXPECT_EQ(delimiters, 1);
    EXPECT_EQ(milestones, 3);
    // Ends the test here if the player was not found, as the scroll positions below are worked out
    // from that row.
    ASSERT_GE(ownIndex, 0);
    ASSERT_GT(ownDepth, Visible() * 2);              // Well below the first screen.
    EXPECT_NEAR(Content().Height(), depth + 62, 1);  // Half a row to spare.

    const Ref<LeaderboardScrollItem> own = List()->_localPlayerItem;
    EXPECT_EQ(own->_playerName->GetText(), "<b>Bold</b>");
    // GetText is the text as set and ShownText the text as drawn; both must keep the tags.
    EXPECT_EQ(own->_playerName->ShownText(), "<b>Bold</b>");
    // The row's depth is its true place less the scroll, held between half a row from the top and
    // half a row from the bottom. With 1000 visible, a half of 62 and a true place of 3000, no
    // scroll gives 938, a scroll of 2500 gives 500, and one of 4000 gives 62 where the plain sum
    // would be -1000.
    const float half = own->itemHeight / 2;
    EXPECT_NEAR(OwnRowDepth(), Visible() - half, 1);  // At the bottom edge.
    Shot("leaders-own-row-below");
    ScrollTo(ownDepth - Visible() / 2);
    EXPECT_NEAR(OwnRowDepth(), Visible() / 2, 1);  // In its own place.
    Shot("leaders-own-row-in-place");
    ScrollTo(ownDepth + Visible());
    EXPECT_NEAR(OwnRowDepth(), half, 1);  // At the top edge.
    Shot("leaders-own-row-above");
    // Tapped while it is held at the top edge, so the list has to scroll back by itself, with a
    // second to do it.
    Tap("OwnRow");
    StepSeconds(1);
    EXPECT_NEAR(OwnRowDepth(), Visible() / 2 + half, 2);  // Its place comes into view again.

    // Scrolled through the whole list, only the rows in view have objects, and the draw calls and triangles keep to
    // the frame's budget.
    Graphics& graphics = World::Use<Graphics>();
    // The whole rows that fit, and four more for those cut off at the edges and kept ready: 1000
    // visible and rows of 124 allow 8 + 4 = 12.
    const int pooledMost = static_cast<int>(Visible() / own->itemHeight) + 4;
    int most = 0, frames = 0;
    FrameStatistics heaviest;
    std::chrono::duration<double, std::milli> scrolling{0}, composing{0};
    for (float y = 0; y < depth; y += 400, ++frames) {
        ScrollTo(y);
        // The peak over the whole way is what counts, since a pool that leaked rows might look
        // right at any one stop.
        most = std::max(most, RowObjects());
        const auto started = std::chrono::steady_clock::now();
        // Called directly so that the time covers the list's own work and not a full step. The
        // position is moved on by 1, so it differs from the one ScrollTo has just set.
        List()->OnScrollContent(y + 1);
        const auto scrolled = std::chrono::steady_clock::now();
        graphics.Compose();
        composing += std::chrono::steady_clock::now() - scrolled;
        scrolling += scrolled - started;
        // Read after Compose, which produces the figures. The two peaks are kept apart and may
        // come from different frames.
        heaviest.drawCalls = std::max(heaviest.drawCalls, graphics.Statistics().drawCalls);
        heaviest.triangles = std::max(heaviest.triangles, graphics.Statistics().triangles);
    }
    EXPECT_LE(most, pooledMost);
    EXPECT_LE(heaviest.drawCalls, 150);
    EXPECT_LE(heaviest.triangles, 25000);
    // The times are told, not judged: a busy machine makes them what it likes.
    std::printf(
        "1000 rows: at most %d row objects, %d draw calls, %d triangles; %.3f ms to scroll, %.2f ms to compose\n", most,
        heaviest.drawCalls, heaviest.triangles, scrolling.count() / frames, composing.count() / frames);
}

// Fills the player's row by hand with users the server would not easily give. Zero points show as
// "--" but absent points as an empty text; a position of 2147483647 stands for no place, shown as
// "--" and returned as 0. A shift of zero still has its own sign, while an absent one hides the
// shift items altogether.
TEST_F(Leaders, ARowShowsWhatItHasAndNothingMore) {
    struct Case {
        int position;
        std::optional<int> points, shift;
        const char *place, *shown, *shiftShown;
        LeaderboardScrollItem::ShiftType kind;
    };
    using Kind = LeaderboardScrollItem::ShiftType;
    Enter();
    LeaderboardScrollItem& row = *List()->_localPlayerItem;
    for (const Case& c :
         {Case{5, 0, -3, "5", "--", "-3", Kind::Negative},
          Case{2147483647, std::nullopt, std::nullopt, "--", "", nullptr, Kind::None},
          Case{12, 340, 4, "12", "340", "+4", Kind::Positive}, Case{7, 9, 0, "7", "9", nullptr, Kind::Equals}}) {
        Schema::LeaderboardUser user;
        user.Id = 77;
        user.Position = c.position;
        user.TotalPoints = c.points;
        user.Shift = c.shift;
        row.SetUser(user, false);
        EXPECT_EQ(row._positionLabel->GetText(), c.place) << c.position;
        EXPECT_EQ(row._points->GetText(), c.shown) << c.position;
        EXPECT_EQ(row.GetPosition(), c.position == 2147483647 ? 0 : c.position);
        EXPECT_EQ(row._rootShiftItems->ActiveSelf(), c.kind != Kind::None) << c.position;
        for (const auto& item : row._shiftItems) {
            // With the container hidden, the state of the items inside it does not matter and is
            // not checked.
            if (c.kind == Kind::None) break;
            EXPECT_EQ(item.Root->ActiveSelf(), item.Type == c.kind) << c.position;
            if (item.Type == c.kind && c.shiftShown) EXPECT_EQ(item.Label->GetText(), c.shiftShown);
        }
        EXPECT_THAT(row._playerName->GetText(), testing::HasSubstr("77"));  // The default name of an empty one.
    }
}

// A step begun counts as a whole one: 2.5 days in steps of 1440 minutes are 3, and exactly one day
// is 1. An end that is now or already past gives 0. A step of zero or less cannot divide the time,
// and the answer is then 1.
TEST_F(Leaders, TheWinnersWaitCountsWholeStepsAndAZeroStepEnds) {
    // A fixed moment keeps the result independent of the real clock, and 400 days above the
    // earliest date leave room for the case that ends 90 minutes before it.
    const DateTime now = Calendar::Earliest + std::chrono::hours(24 * 400);
    const auto minutes = [](double count) {
        return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double, std::ratio<60>>(count));
    };
    struct Case {
        double endInMinutes;
        int step, steps;
    };
    for (const Case& c : {Case{2.5 * 1440, 1440, 3}, Case{1440, 1440, 1}, Case{0, 1440, 0}, Case{-90, 1440, 0},
                          Case{30, 0, 1}, Case{30, -5, 1}}) {
        EXPECT_EQ(LeaderboardFirstPlaceItem::StepsUntil(now, now + minutes(c.endInMinutes), c.step), c.steps)
            << c.endInMinutes << " / " << c.step;
    }
}

TEST_F(Leaders, NearTheEndTheTimerTurnsRedAndStaysSo) {
    // The server's clock is set before signing in, so the page opens with half an hour left.
    server.Command("clock", {{"beforeEndOf", "daily"}, {"seconds", 30 * 60}});
    Enter();
    const Ref<LeaderboardTimer> timer = FindComponent<LeaderboardTimer>();
    // A refresh takes one step at most: calm, then orange, then red, and red it stays.
    ASSERT_TRUE(StepUntil([&] { return timer->CurrentTimerIndex() == 2; }, 4));
    Shot("leaders-timer-red");
    // Several refreshes go by here, any of which could wrongly turn the timer back or leave the
    // calm one showing beside it.
    for (int second = 0; second < 4; ++second) {
        StepSeconds(1);
        EXPECT_EQ(timer->CurrentTimerIndex(), 2);
        EXPECT_TRUE(timer->_challengeTimers[2]._timerContainer->ActiveSelf());
        EXPECT_FALSE(timer->_challengeTimers[0]._timerContainer->ActiveSelf());
    }
    EXPECT_TRUE(Shows("Ends in"));
    // Some of the thirty minutes has passed by now, and only whole minutes are shown.
    EXPECT_TRUE(Shows("29 m"));
}

}  // namespace
