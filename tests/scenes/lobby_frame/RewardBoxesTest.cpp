// The boxes that tell of rewards: a friend's wrapped gift, and what a reward holds.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/competition/rewards/RewardMessageBoxPopup.h"
#include "lobby/controllers/UserController.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using Pair = std::pair<std::string, int>;
using testing::ElementsAre;

// Drives a signed-in lobby against the test server. A test reads the wallet first, has the server
// grant a reward, steps until the box's button is there, taps it and waits for the balance to rise
// by the granted amount. The values read before the grant are the baseline, so they must be taken
// ahead of it. What the box holds is read from the popup's own images, while the texts and buttons
// are looked up on the screen.
class RewardBoxes : public LobbyPlaythrough {
protected:
    static const Schema::BalanceReactive& Wallet() { return Get<UserController>().User.Balance; }
    // Keeps the order of the popup's images, so that ElementsAre checks the order as well as the
    // amounts.
    static std::vector<Pair> Shown() {
        std::vector<Pair> pairs;
        for (const auto& image : FindComponent<RewardMessageBoxPopup>()->Images()) pairs.push_back(image->Pair());
        return pairs;
    }
    void Grant(const std::string& source, const Json& balance, const Json& sourceData = {{"fromUserId", 1001}}) {
        server.Command("grant", {{"source", source}, {"sourceData", sourceData}, {"balance", balance}});
    }
};

TEST_F(RewardBoxes, AFriendsGiftOpensToShowWhatItHoldsInTheWalletsOrderAndIsCreditedOnce) {
    SignIn();
    const int spins = Wallet().Spin().Value(), tickets = Wallet().Ticket().Value();
    Grant("friend_gift", {{"ticket", 1}, {"spin", 5}});
    ASSERT_TRUE(StepUntil([this] { return Shows("A gift has arrived!"); }, 10));
    EXPECT_TRUE(Shows("From "));
    StepSeconds(0.6);  // Pictured once the box has finished opening.
    Shot("reward-gift");
    Tap("OpenGift");
    ASSERT_TRUE(StepUntil([this] { return HasButton("RewardOK"); }, 5));
    EXPECT_FALSE(HasButton("RewardCancel"));
    // The grant above names the ticket first, yet the spins are expected in front.
    EXPECT_THAT(Shown(), ElementsAre(Pair("spin", 5), Pair("ticket", 1)));
    const auto images = FindComponent<RewardMessageBoxPopup>()->Images();
    EXPECT_TRUE(images[0]->countText->Object().ActiveSelf());
    EXPECT_EQ(images[0]->countText->GetText(), "5");
    EXPECT_FALSE(images[1]->countText->Object().ActiveSelf());  // A single one needs no number.
    EXPECT_TRUE(images[1]->rewardImage->GetSprite());
    Shot("reward-contents");
    Tap("RewardOK");
    // The credit needs a trip to the server, hence the wait. The spins and the ticket are expected
    // in one update, so the ticket is checked with no wait of its own.
    ASSERT_TRUE(StepUntil([&] { return Wallet().Spin().Value() == spins + 5; }, 5));
    EXPECT_EQ(Wallet().Ticket().Value(), tickets + 1);
    // The closed popup must hold no images, or the next reward's box would start with old ones.
    EXPECT_TRUE(Shown().empty());
    ExpectWalletMatchesServer();
}

TEST_F(RewardBoxes, AGrantFromTheStudioIsCollectedWithItsBox) {
    SignIn();
    const int gifts = Wallet().FriendGift().Value();
    Grant("manual", {{"friendGift", 2}});
    ASSERT_TRUE(StepUntil([this] { return HasButton("RewardOK"); }, 10));
    EXPECT_THAT(Shown(), ElementsAre(Pair("friendGift", 2)));
    EXPECT_TRUE(FindComponent<RewardMessageBoxPopup>()->Images().at(0)->rewardImage->GetSprite());
    Tap("RewardOK");
    EXPECT_TRUE(StepUntil([&] { return Wallet().FriendGift().Value() == gifts + 2; }, 5));
    ExpectWalletMatchesServer();
}

TEST_F(RewardBoxes, ARewardWhoseSenderCannotBeNamedSaysSoPlainlyAndIsCreditedOnce) {
    SignIn();
    // No data, a referrer of zero and a gift without its sender must lead to the same general
    // text.
    const std::vector<std::pair<const char*, Json>> cases{
        {"referral_link", Json::object()},
        {"referral_link", {{"referral_link", 0}}},
        {"friend_gift_received", Json::object()},
    };
    for (const auto& [source, sourceData] : cases) {
        SCOPED_TRACE(source + (" " + sourceData.dump()));
        // Read anew for each case, because the case before has added a ticket: the third begins
        // two above the first.
        const int tickets = Wallet().Ticket().Value();
        Grant(source, {{"ticket", 1}}, sourceData);
        ASSERT_TRUE(StepUntil([this] { return HasButton("RewardOK"); }, 10));
        EXPECT_TRUE(Shows("Here is a present for you!"));
        StepSeconds(0.6);
        Shot(std::string("reward-nameless-") + source);
        Tap("RewardOK");
        ASSERT_TRUE(StepUntil([&] { return Wallet().Ticket().Value() == tickets + 1; }, 5));
        // A further second gives a second credit, or a second box for the same grant, time to show
        // itself.
        StepSeconds(1);
        EXPECT_EQ(Wallet().Ticket().Value(), tickets + 1);
        EXPECT_FALSE(HasButton("RewardOK"));
    }
    ExpectWalletMatchesServer();
}

}  // namespace
