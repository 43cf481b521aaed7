#include "lobby/controllers/AdsManager.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/StoreController.h"
#include "lobby/controllers/UserController.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/store/StandInStore.h"
#include "server/model/ShopItem.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using namespace testing;

/// Counts the payments that the attribution service is told of.
struct PaymentLog : IAttributionService {
    void SetDeveloperKey(const std::string&) override {}
    void SetCustomerUserId(const std::string&) override {}
    void SetAppId(const std::string&) override {}
    void Start(const std::string&, const std::string&) override {}
    // The comparison adds 1 for this exact event name and 0 for others.
    void TrackEvent(const std::string& name, const AnalyticsParameters&) override { payments += name == "af_purchase"; }
    int payments = 0;
};

class Purchase : public LobbyPlaythrough {
protected:
    void SetUp() override {
        SignInToBareLobby();
        // Installed after the sign-in, so events sent during it are not counted.
        IAttributionService::Install(paymentLog);
    }
    int Purchases() const { return Get<UserController>().User.PurchasesCount().Value(); }
    /// Counted once a purchase, as the payment's log.
    void ExpectCounted(int purchases) {
        EXPECT_EQ(Purchases(), purchases);
        EXPECT_EQ(paymentLog->payments, purchases);
    }

    // Shared with the installed service, so the test can read the count while the game writes it.
    const std::shared_ptr<PaymentLog> paymentLog = std::make_shared<PaymentLog>();

    static StoreController& Store() { return Get<StoreController>(); }
    // Null while no reward is waiting.
    static Schema::RewardPtr Presented() { return Store().ShopRewardToProcess().Value(); }

    /// `answer` is a button of the stand-in dialog, or "the back key".
    void Buy(const std::string& answer, const std::string& place = "") {
        Await(Get<UserController>().GetAllFriends());
        Store().StartPurchase(Store().FindByName("ContinueTicket"), place);
        // The flag must be up as soon as the purchase starts, before the dialog is answered.
        EXPECT_TRUE(Store().ProcessingPurchase().Value());
        Step(2);
        Shot("stand-in-store");
        AnswerStandIn(answer);
        ASSERT_TRUE(StepUntil([] { return !Store().ProcessingPurchase().Value(); }, 5)) << answer;
        // The dialog may outlast the processing. It has to be gone before another purchase, whose
        // buttons have the same names.
        EXPECT_TRUE(StepUntil([this] { return !HasButton("StandInCancel"); }, 1)) << answer;
    }

    // Handles one reward per call; once it is collected, the next waiting one is presented. Two
    // purchases therefore take two calls.
    void CollectPresented() {
        ASSERT_TRUE(StepUntil([] { return Presented() != nullptr; }));
        EXPECT_EQ(Store().ExtractShopItemFromReward(Presented())->Name, "ContinueTicket");
        EXPECT_FALSE(Await(Get<RewardController>().Collect(Presented()->Id, true)));
    }
};

TEST_F(Purchase, IsConfirmedAndItsRewardsArePresentedOneAtATime) {
    const int tickets = Get<UserController>().User.Balance.Ticket().Value();
    EXPECT_FALSE(Get<AdsManager>().IsAdsDisabled().Value());
    // Only this purchase names a place, so just one special offer event is expected from the two.
    Buy("StandInSucceed", "MinigameButton");
    Buy("StandInSucceed");
    ASSERT_TRUE(StepUntil([&] { return Events("purchase_reward_received").size() == 2; }));
    ASSERT_THAT(Events("special_offer_purchase"), SizeIs(1));
    EXPECT_EQ(Events("special_offer_purchase")[0]["triggered_screen"], "MinigameButton");
    // Confirmation and the end of adverts do not wait for the rewards to be collected, which
    // happens only below.
    EXPECT_EQ(StandInStore::UnconfirmedCount(), 0);
    EXPECT_TRUE(Get<AdsManager>().IsAdsDisabled().Value());

    CollectPresented();
    CollectPresented();
    EXPECT_FALSE(Presented());
    EXPECT_GT(Get<UserController>().User.Balance.Ticket().Value(), tickets);
    ExpectWalletMatchesServer();
}

TEST_F(Purchase, ACancellationIsSilentAndAFailureIsExplained) {
    for (const std::string answer : {"StandInCancel", "the back key"}) {
        Buy(answer);
        // Gives a box time to appear before its absence is checked.
        StepSeconds(0.5);
        EXPECT_FALSE(HasButton("MessageOK")) << answer;
    }
    Buy("StandInFail");
    EXPECT_TRUE(StepUntil([&] { return Shows("Reason: PaymentDeclined"); }));
    EXPECT_EQ(Get<UserController>().User.PurchasesCount().Value(), 0);
}

TEST_F(Purchase, OneThatTheServerMissedIsSentAgainAtTheNextStart) {
    const auto answerNextWith = [&](const std::string& errors) {
        // The scripted reply has status 200, so the refusal lies in the body's errors and not in
        // the transport.
        const std::string body = R"({"data": {"buyShopItem": null}, "errors": )" + errors + "}";
        Store().StartPurchase(Store().FindByName("ContinueTicket"), "");
        // Finished before the fault is set, so this request cannot use up the reply meant for the
        // purchase.
        Await(Get<UserController>().GetAllFriends());
        server.Command("fault", {{"kind", "reply"}, {"status", 200}, {"body", body}});
        Tap("StandInSucceed");
        ASSERT_TRUE(StepUntil([] { return !Store().ProcessingPurchase().Value(); }));
    };
    // The telling error is the second entry, behind one with empty details, so looking at the
    // first alone would miss it. "Already completed" settles the purchase, and nothing stays
    // unconfirmed.
    answerNextWith(R"([{"details": {}}, {"details": {"hash": ["This transaction has already been completed"]}}])");
    EXPECT_EQ(StandInStore::UnconfirmedCount(), 0);
    ExpectCounted(0);  // It was counted when the server took it, at an earlier start.
    // Any other error leaves the purchase open, hence the 1.
    answerNextWith(R"([{"message": "busy"}])");
    EXPECT_EQ(StandInStore::UnconfirmedCount(), 1);
    ExpectCounted(0);

    // A new sign-in acts as the next start. No purchase is begun here, so the reward can only come
    // from the one left open.
    SignInToBareLobby();
    CollectPresented();
    EXPECT_EQ(StandInStore::UnconfirmedCount(), 0);
    ExpectWalletMatchesServer();
}

TEST_F(Purchase, OneThatTheServerDoesNotTakeIsToldOfOnceAndOfferedAgainUntilItIs) {
    Await(Get<UserController>().GetAllFriends());
    Store().StartPurchase(Store().FindByName("ContinueTicket"), "");
    const std::string busy = R"({"data": {"buyShopItem": null}, "errors": [{"message": "busy"}]})";
    // Two refusals: one for the purchase itself and one for the first repeat.
    server.Command("fault", {{"kind", "reply"}, {"status", 200}, {"body", busy}, {"count", 2}});
    Tap("StandInSucceed");
    ASSERT_TRUE(StepUntil([] { return !Store().ProcessingPurchase().Value(); }));
    ExpectCounted(0);
    ASSERT_TRUE(StepUntil([this] { return Shows("is paid for"); }, 2));
    StepSeconds(0.6);
    Shot("purchase-not-taken");
    Tap("MessageOK");

    // Again after 5 s, refused; and after 10 s more, taken.
    StepSeconds(13);
    // About 13.6 s on, the repeat at 5 s has been refused and the next, at 15 s, is still to come.
    EXPECT_EQ(StandInStore::UnconfirmedCount(), 1);
    EXPECT_FALSE(Presented());
    CollectPresented();
    EXPECT_EQ(StandInStore::UnconfirmedCount(), 0);
    EXPECT_FALSE(HasButton("MessageOK")) << "told once";
    // Sent three times, but counted only when the server took it.
    ExpectCounted(1);
    ExpectWalletMatchesServer();
}

TEST(Receipt, NestedJsonTextsAreUnfolded) {
    // The payload is JSON within a text, holding another such text. Unfolding reaches the
    // innermost value too, so "7" becomes the number 7, while "a1" is no JSON and stays a text.
    const std::string receipt = Json{{"Id", "a1"}, {"Payload", Json{{"json", R"({"n": "7"})"}}.dump()}}.dump();
    EXPECT_EQ(Json::parse(StoreController::FixNestedJson(receipt)),
              Json::parse(R"({"Id": "a1", "Payload": {"json": {"n": 7}}})"));
    // A text that cannot be parsed comes back unchanged.
    EXPECT_EQ(StoreController::FixNestedJson("[not json"), "[not json");
}

using StoreWrapper = EngineTest;

TEST_F(StoreWrapper, APurchaseWaitsThroughAFailedOpening) {
    auto& store = dynamic_cast<StandInStore&>(IStoreService::Current());
    store.initializationFailure = InitializationFailureReason::AppNotKnown;
    const ProductDefinitions products{{"hat"}};
    IAPManager wrapper;
    int failures = 0;
    // Asked for before the store is opened at all. The request must outlive the failed opening and
    // be there after the successful one.
    wrapper.InitiatePurchase("hat", "");
    EXPECT_TRUE(wrapper.TryInitialize(products, {}, [&](auto) { ++failures; }));
    Step(5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(wrapper.StoreFailed().Value(), InitializationFailureReason::AppNotKnown);
    EXPECT_FALSE(wrapper.ProductWithId("hat"));

    // With the failure cleared, a second opening is allowed; the empty callback shows that one is
    // not required.
    store.initializationFailure.reset();
    EXPECT_TRUE(wrapper.TryInitialize(products, {}, {}));
    Step(5);
    EXPECT_FALSE(wrapper.StoreFailed().Value());
    EXPECT_THAT(wrapper.PendingPurchases().Snapshot(), SizeIs(1));
    // The store is open by now, so a further attempt is turned down.
    EXPECT_FALSE(wrapper.TryInitialize(products, {}, {}));
}

}  // namespace
