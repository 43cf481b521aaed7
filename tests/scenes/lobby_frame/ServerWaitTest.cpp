// Each way that the lobby waits for the server, over a server that keeps its answer: the wait shows within a second,
// and what may be closed meanwhile closes.
#include "engine/input/Input.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "lobby/screens/settings/SettingsPopup.h"
#include "lobby/screens/social/SocialGiftingScrollController.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;

// Brings the lobby to a control that asks the server for something, then passes the tap to
// ExpectTheWaitToShow as a callback, so that the wait is watched from the tap on. Some tests go on
// to check what must hold while the answer is outstanding: the scene stays, the popup stays open,
// no second wait appears. The purchase sets its own hanging request, because the shop shows a
// different text from the other waits.
class ServerWait : public LobbyPlaythrough {
protected:
    // Waits for both conditions, since the part may become active before the slide has ended, and
    // the next tap needs the page at rest. It returns void because ASSERT_TRUE can only stand in a
    // void function.
    void GoTo(const std::string& tab, PartTypes part) {
        Tap(tab);
        ASSERT_TRUE(StepUntil([part] {
            return FindComponent<MainUIView>()->ActivePartType() == part &&
                   !FindComponent<MainUIViewPartsSwitcher>()->InProgress();
        }));
    }
};

TEST_F(ServerWait, ATileThatSpendsATicketShowsTheWaitAndStaysInTheLobby) {
    // Set before signing in, so that the lobby starts with exactly one ticket and no training
    // ticket, and the tile has only the ticket to spend.
    server.Command("wallet", {{"ticket", 1}, {"trainingTicket", 0}});
    SignIn();
    ExpectTheWaitToShow([this] { Tap("ZavrikTile"); });
    StepSeconds(0.5);  // Pictured once the box has finished opening.
    Shot("wait-tile");
    // Two more seconds in which a game started without the server's answer would have left the
    // lobby.
    StepSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::DefaultSceneName);
    EXPECT_TRUE(Shows("Waiting for the server"));
}

TEST_F(ServerWait, TheWheelsShowTheWait) {
    SignIn();
    GoTo("SpinTab", PartTypes::Spin);
    Tap("PremiumWheelTab");
    ExpectTheWaitToShow([this] { Tap("Spin"); });
    StepSeconds(0.5);
    Shot("wait-wheel");
}

TEST_F(ServerWait, AGiftShowsTheWait) {
    SignIn();
    GoTo("SocialTab", PartTypes::Social);
    // The friends' rows may come after the page itself, and without a row there is no Send to tap.
    ASSERT_TRUE(StepUntil([] { return !FindComponent<SocialGiftingScrollController>()->Rows().empty(); }));
    ExpectTheWaitToShow([this] { Tap("Send"); });
}

TEST_F(ServerWait, APurchaseShowsOnlyTheShopsOwnWaitUntilItHasEnded) {
    SignIn();
    GoTo("ShopTab", PartTypes::Shop);
    Tap("BuyTicketsRoll");
    // Set between the two taps, so that the request which hangs is one that follows the store's
    // success and not an earlier one.
    server.Command("fault", {{"kind", "hang"}});
    Tap("StandInSucceed");
    ASSERT_TRUE(StepUntil([this] { return Shows("Talking to the store"); }, 1));
    // The lobby's own wait shows within a second when it comes, so three looks a second apart
    // would catch it over the shop's.
    for (int second = 0; second < 3; ++second) {
        StepSeconds(1);
        EXPECT_TRUE(Shows("Talking to the store"));
        EXPECT_FALSE(Shows("Waiting for the server")) << "a second wait over the shop's own";
    }
    Shot("wait-shop");

    // Once the purchase has ended at the request's time-out, it is told of and offered again, which delivers it; then
    // another wait shows in the loading box again.
    ASSERT_TRUE(StepUntil([this] { return !Shows("Talking to the store"); }, 35));
    ASSERT_TRUE(StepUntil([this] { return Shows("is paid for"); }, 1));
    Tap("MessageOK");
    ASSERT_TRUE(StepUntil([this] { return HasButton("CollectReward"); }, 10));
    // The cap of ten taps ends the loop even if the button never goes away.
    for (int taps = 0; taps < 10 && HasButton("CollectReward"); ++taps) {
        Tap("CollectReward");
        StepSeconds(1.2);
    }
    GoTo("SpinTab", PartTypes::Spin);
    Tap("PremiumWheelTab");
    ExpectTheWaitToShow([this] { Tap("Spin"); });
}

TEST_F(ServerWait, ARewardShowsTheWaitWhileItIsCollected) {
    SignIn();
    server.Command("grant", {{"source", "manual"}, {"sourceData", {{"fromUserId", 1001}}}, {"balance", {{"spin", 1}}}});
    ASSERT_TRUE(StepUntil([this] { return HasButton("RewardOK"); }, 10));
    ExpectTheWaitToShow([this] { Tap("RewardOK"); });
}

TEST_F(ServerWait, TheSettingsShowTheWaitForANewNameAndCloseByNoWayUntilItHasEnded) {
    // Each way gets its own sign-in and Quit, so that none of them begins with the popup or the
    // refused name of the one before.
    for (const std::string way : {"Close", "Done", "the back key"}) {
        SCOPED_TRACE(way);
        SignIn();
        Tap("Settings");
        const auto settings = FindComponent<SettingsPopup>();
        // The popup must have fully appeared first, because the checks below take Appeared to mean
        // that the close was ignored.
        ASSERT_TRUE(StepUntil([&] { return settings->State().Value() == PopupState::Appeared; }, 2));
        Tap("NameField");
        Input::Type("Goose");
        Step(2);
        ExpectTheWaitToShow([this] { Tap("SaveName"); });
        StepSeconds(0.5);
        if (way == "Close") Shot("wait-settings");
        // Used twice in each round: once during the wait, where it must do nothing, and once after
        // it, where it must close the popup. The back key has no button to tap, so it goes through
        // the driver.
        const auto close = [&] {
            if (way == "the back key") {
                driver->PressKey(Key::Escape);
                Step();
            } else {
                Tap(way);
            }
        };
        close();
        StepSeconds(1);
        EXPECT_EQ(settings->State().Value(), PopupState::Appeared) << "closed while the new name was on its way";
        EXPECT_TRUE(Shows("Waiting for the server"));

        // The server keeps its answer until the request's time-out, which refuses the name.
        ASSERT_TRUE(StepUntil([&] { return !Shows("Waiting for the server"); }, 35));
        StepSeconds(0.5);
        // The refusal alone must leave the popup open. Only the second close below may hide it.
        EXPECT_EQ(settings->State().Value(), PopupState::Appeared);
        close();
        EXPECT_TRUE(StepUntil([&] { return settings->State().Value() == PopupState::Hided; }, 1));
        Quit();
    }
}

}  // namespace
