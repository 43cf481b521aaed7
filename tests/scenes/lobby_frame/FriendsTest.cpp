// The Friends page: gifts sent and refused, the gift counter, the invitation banner and popup.
#include <fstream>

#include "engine/graphics/Bitmap.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "lobby/screens/social/InviteFriendsPopup.h"
#include "lobby/screens/social/SocialGiftingScrollController.h"
#include "lobby/screens/social/SocialGiftingScrollItem.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using Mode = SocialGiftingScrollItem::ButtonState;
using testing::Each;

// Drives the friend list through gifts, refusals, refreshes and invitations, comparing the rows'
// button states with the player's gift balance. Tests change the server's player or wallet before
// Enter when the list should load that way, and after it when the game should be caught unaware.
// Rows are looked up afresh through List() at each use, so they can be read inside waiting
// conditions while the list changes. A gift moves its row from Send through Sending to Sent and
// then Timer, and a refusal leads elsewhere.
class Friends : public LobbyPlaythrough {
protected:
    // Returns once the list has rows, which Row and Modes rely on: Row throws on an index that is
    // not there.
    void Enter() {
        SignIn();
        GoTo(PartTypes::Social);
        ASSERT_TRUE(StepUntil([] { return !List()->Rows().empty(); }));
    }
    void GoTo(PartTypes part) {
        Tap(EnumName(part) + "Tab");
        ASSERT_TRUE(StepUntil([part] {
            return FindComponent<MainUIView>()->ActivePartType() == part &&
                   !FindComponent<MainUIViewPartsSwitcher>()->InProgress();
        }));
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        // A row object that no longer exists is written as "gone", so a comparison of names also
        // notices a lost row.
        for (const auto& row : List()->Rows()) names.push_back(row ? row->_playerName->GetText() : "gone");
        return names;
    }

    static Ref<SocialGiftingScrollController> List() { return FindComponent<SocialGiftingScrollController>(); }
    static Ref<SocialGiftingScrollItem> Row(int index) { return List()->Rows().at(index); }
    static std::vector<Mode> Modes() {
        std::vector<Mode> modes;
        for (const auto& row : List()->Rows()) modes.push_back(row->State());
        return modes;
    }
    // The balance as the game holds it; ExpectWalletMatchesServer is what compares it with the
    // server.
    static int Gifts() { return Get<UserController>().User.Balance.FriendGift().Value(); }
};

TEST_F(Friends, AGiftShowsSendingForAWhileThenSentThenTheTimeUntilTheNext) {
    Enter();
    EXPECT_THAT(Modes(), Each(Mode::Send));
    EXPECT_FALSE(List()->_inviteFriendsBanner->ActiveSelf());  // Six friends.
    const int gifts = Gifts();
    Tap("Send");  // The first friend's.
    StepSeconds(1);
    // Sending is held for a minimum time, so one second after the tap the state is certain even if
    // the answer is already in.
    EXPECT_EQ(Row(0)->State(), Mode::Sending);  // However soon the server has answered.
    EXPECT_FALSE(Row(0)->_sendButton->interactable);
    ASSERT_TRUE(StepUntil([] { return Row(0)->State() == Mode::Sent; }, 5));
    EXPECT_EQ(Gifts(), gifts - 1);
    EXPECT_TRUE(Shows(std::to_string(gifts - 1)));
    Shot("friends-sent");
    // Sent is a passing state too, so the limit here is longer than the one for reaching it.
    ASSERT_TRUE(StepUntil([] { return Row(0)->State() == Mode::Timer; }, 12));
    // Only the hour mark is looked for, since the exact time left depends on when the test runs.
    EXPECT_THAT(Row(0)->_sentText->GetText(), testing::HasSubstr("h"));
    ExpectWalletMatchesServer();
}

// Each case uses a row of its own, 0 to 2, because a refusal can leave its row in Waiting, where
// it could not send again. An empty "told" means that no further sentence is expected for that
// code.
TEST_F(Friends, ARefusedGiftExplainsItselfAndLeavesTheRowAsItTrulyIs) {
    struct Case {
        const char* code;
        Mode after;
        const char* told;
        bool keepsSending;  ///< For the while that Sending always lasts, however soon the answer comes.
    };
    Enter();
    int row = 0;
    for (const Case& c : {Case{"unopened_rewards_limit", Mode::Waiting, "", true},
                          Case{"no_friend_gifts", Mode::Waiting, "You have no gifts left to send.", true},
                          Case{"not_friend", Mode::Send, "", false}}) {
        const int gifts = Gifts();
        // The refusal is set up before the click, so that it is in place when the gift reaches the
        // server.
        server.Command("refuseGift", {{"code", c.code}});
        const std::string name = Row(row)->_playerName->GetText();
        // Calls the row's handler directly, since a tap on "Send" goes to the first friend's
        // button.
        Row(row)->OnSendButtonClicked();
        ASSERT_TRUE(StepUntil([this] { return Shows("could not be sent"); }, 10)) << c.code;
        EXPECT_TRUE(Shows("Your gift to " + name + " could not be sent.")) << c.code;
        if (*c.told) EXPECT_TRUE(Shows(c.told)) << c.code;
        if (c.keepsSending) EXPECT_EQ(Row(row)->State(), Mode::Sending) << c.code;
        StepSeconds(0.6);  // Pictured once the message has finished opening.
        Shot(std::string("friends-refused-") + c.code);
        Tap("MessageOK");
        ASSERT_TRUE(StepUntil([this] { return !Shows("could not be sent"); }, 5));
        // Leaving the page is tried only where the row is still in Sending; a "not_friend" refusal
        // does not promise that.
        if (c.keepsSending) {
            // A page left meanwhile does not hold the row in Sending.
            ASSERT_EQ(Row(row)->State(), Mode::Sending) << c.code;
            GoTo(PartTypes::Spin);
            GoTo(PartTypes::Social);
        }
        ASSERT_TRUE(StepUntil([&] { return Row(row)->State() == c.after; }, 5)) << c.code;
        // A refused gift must not cost anything, whichever code came back.
        EXPECT_EQ(Gifts(), gifts) << c.code;
        ++row;
    }
    ExpectWalletMatchesServer();
}

TEST_F(Friends, AGiftRefusedForItsCoolDownIsNeverSentAndCountsDownAfterAWhile) {
    Enter();
    // The player's other device has just given the first friend a gift, which this list has not heard of.
    Json friendships = server.Command("player")["friendships"];
    friendships[0]["nextGiftTime"] = 4102444800000;  // 2100, in milliseconds.
    // The whole list is written back with only the first friend's time changed, so the other
    // friends stay as they were.
    server.Command("player", {{"friendships", friendships}});
    const int gifts = Gifts();
    Tap("Send");
    ASSERT_TRUE(StepUntil([this] { return Shows("could not be sent"); }, 10));
    StepSeconds(0.6);
    Shot("friends-refused-cool_down_limit");
    EXPECT_FALSE(Shows("Sent!"));
    EXPECT_EQ(Row(0)->State(), Mode::Sending);
    Tap("MessageOK");
    // Gathered on every step of the wait, because Sent would pass: a look at the end alone would
    // find Timer and miss it.
    bool everSent = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            everSent |= Row(0)->State() == Mode::Sent;
            return Row(0)->State() == Mode::Timer;
        },
        12));
    EXPECT_FALSE(everSent);
    EXPECT_EQ(Gifts(), gifts);
    ExpectWalletMatchesServer();
}

/// A refresh of the list that fails keeps the rows; one that says there is no list empties it.
TEST_F(Friends, AFailedRefreshLeavesTheRowsAsTheyWere) {
    Enter();
    const auto before = Names();
    // The fault is good for three replies, so further attempts within the wait can fail as well
    // and not quietly repair the list.
    server.Command("fault", {{"kind", "reply"}, {"status", 500}, {"body", "{}"}, {"count", 3}});
    Get<UserController>().UpdateFriendList();
    StepSeconds(3);
    EXPECT_EQ(Names(), before);
    EXPECT_FALSE(List()->_inviteFriendsBanner->ActiveSelf());

    // This reply succeeds but carries null for the list, which counts as an answer: the rows go
    // and the banner comes, unlike after the 500 above.
    server.Command("fault", {{"kind", "reply"}, {"status", 200}, {"body", R"({"data": {"friendships": null}})"}});
    Get<UserController>().UpdateFriendList();
    ASSERT_TRUE(StepUntil([] { return List()->Rows().empty(); }, 3));
    EXPECT_TRUE(List()->_inviteFriendsBanner->ActiveSelf());
    TakeErrors();
}

TEST_F(Friends, TheLastGiftTurnsEveryOtherRowToWaiting) {
    // Set before signing in, so the game starts with a single gift.
    server.Command("wallet", {{"friendGift", 1}});
    Enter();
    // A row from the middle, so that rows both before and after it are seen to change. The
    // expected states are six, one for each friend.
    Row(2)->OnSendButtonClicked();
    ASSERT_TRUE(StepUntil([] { return Row(2)->State() == Mode::Sent; }, 6));
    std::vector<Mode> expected(6, Mode::Waiting);
    expected[2] = Mode::Sent;
    EXPECT_EQ(Modes(), expected);
    EXPECT_FALSE(Row(0)->_sendButton->interactable);
}

TEST_F(Friends, TheCounterFollowsAChangeOfLanguage) {
    Enter();
    EXPECT_TRUE(Shows("Gifts to send"));
    ChooseSpanish();
    // The page is not reopened: the text has to change in place, within a few steps.
    EXPECT_TRUE(StepUntil([this] { return Shows("Regalos para enviar"); }, 3));
}

TEST_F(Friends, FewFriendsShowTheBannerAndOnlyWebPicturesAreFetched) {
    // A picture on this machine that a careless fetch would show.
    const std::filesystem::path picture = dataFolder.Path() / "face.png";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before anything could read it.
    std::ofstream(picture, std::ios::binary) << Bitmap(4, 4).EncodePng();
    Json friendships = Json::array();
    const std::string host = server.GameSettings()["versionFileHost"];
    // The order gives the rows their parts: row 0 a local file, row 1 no picture, row 2 a good
    // one, row 3 an address that answers with text, row 4 none.
    const std::string avatars[] = {"file://" + picture.string(), "", host + "/avatars/7.png",
                                   host + "/avatars/broken.png", ""};
    // The ids run from 501 to 505. The second friend has no nickname, so the default name is
    // expected to contain 502.
    for (int id = 1; id <= 5; ++id) {
        const std::string avatar = avatars[id - 1];
        friendships.push_back(
            {{"friend", {{"id", 500 + id}, {"nickname", id == 2 ? "" : "<b>Bold</b>"}, {"avatar", avatar}}},
             {"provider", "GET_SOCIAL"}});
    }
    server.Command("player", {{"friendships", friendships}});
    Enter();
    ASSERT_EQ(List()->Rows().size(), 5u);
    // Five friends bring up the banner, where the six of the first test do not.
    EXPECT_TRUE(List()->_inviteFriendsBanner->ActiveSelf());
    EXPECT_FALSE(List()->Object().GetComponent<ScrollView>()->Enabled());
    // Pictures arrive some time after the rows. Waiting for the good one gives the others time
    // too, before their absence is checked.
    ASSERT_TRUE(StepUntil([] { return Row(2)->_playerAvatar->texture != nullptr; }, 5));
    // Of a picture of 160 by 120, the corner of 100 by 100.
    EXPECT_FLOAT_EQ(Row(2)->_playerAvatar->UvRect().width, 100.0f / 160);
    // About 0.833 of the height, beside 0.625 of the width. The 100.0f matters: in whole numbers
    // 100 / 120 would be 0.
    EXPECT_FLOAT_EQ(Row(2)->_playerAvatar->UvRect().height, 100.0f / 120);
    EXPECT_FALSE(Row(3)->_playerAvatar->texture) << "text is no picture";
    EXPECT_FALSE(Row(0)->_playerAvatar->texture) << "a file of this machine is never fetched";
    // Tags in a nickname stay plain characters and are neither applied nor removed.
    EXPECT_EQ(Row(0)->_playerName->GetText(), "<b>Bold</b>");
    EXPECT_THAT(Row(1)->_playerName->GetText(), testing::HasSubstr("502"));
    Shot("friends-few");

    Tap("InviteFromBanner");
    ASSERT_TRUE(StepUntil([] { return FindComponent<InviteFriendsPopup>()->IsVisible(); }, 3));
    EXPECT_TRUE(HasButton("InviteLink"));
    EXPECT_TRUE(HasButton("InviteMail"));
    Tap("InviteLink");  // Inviting is not wired to a service yet: nothing happens.
    Tap("Close");
    EXPECT_TRUE(StepUntil([] { return !FindComponent<InviteFriendsPopup>()->IsVisible(); }, 3));
}

}  // namespace
