// The Shop page: its cards, and purchases presented piece by piece, against the stand-in server.
#include "app/audio/SoundsEnum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/StoreController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "lobby/screens/shop/StoreCategoryView.h"
#include "lobby/screens/shop/StoreItemIndividualDisplayView.h"
#include "lobby/screens/shop/StoreItemView.h"
#include "lobby/screens/shop/StoreProceedingsView.h"
#include "lobby/screens/shop/StoreView.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using testing::ElementsAre;

// Opens the Shop page for each test and checks it from two sides: what the views show, and what
// the wallet holds afterwards. A purchase or a shop grant goes into the store's queue, the
// proceedings view presents its pieces one by one, and taps send them on until the presentation
// ends. Balances are read before the purchase and compared with the exact sum after it, so a piece
// lost or credited twice fails the test. The tests that need a view without its usual surroundings
// use the bare fixtures further down, and the price and icon rules are tested with no lobby at
// all.
class Shop : public LobbyPlaythrough {
protected:
    void SetUp() override {
        SignIn();
        Tap("ShopTab");
        ASSERT_TRUE(StepUntil([] {
            return FindComponent<MainUIView>()->ActivePartType() == PartTypes::Shop &&
                   !FindComponent<MainUIViewPartsSwitcher>()->InProgress();
        }));
    }

    static StoreController& Store() { return Get<StoreController>(); }
    static const Schema::BalanceReactive& Wallet() { return Get<UserController>().User.Balance; }
    // Reads the children in scene order, so the expected lists check the sorting as well as the
    // choice of cards.
    static std::vector<std::string> CardsIn(const Ref<StoreCategoryView>& block) {
        std::vector<std::string> names;
        for (const auto& card : block->_itemContentGroup->Children()) names.push_back(card->Name());
        return names;
    }

    /// Taps each piece on until the presentation ends, and gives the names that were shown. A tap may come while the
    /// piece before is still flying to its counter.
    std::vector<std::string> CollectAll() {
        const auto view = FindComponent<StoreProceedingsView>();
        std::vector<std::string> shown;
        // Twenty taps are the limit, so a presentation that never ends stops the loop after about
        // 24 seconds.
        for (int taps = 0; taps < 20 && view->IsPresenting(); ++taps) {
            Tap("CollectReward");
            const std::string name = view->_rewardName->GetText();
            // A name still on screen after a second tap is noted once, while one that returns
            // after another is noted again: Tickets, Tickets, Spins, Tickets gives Tickets, Spins,
            // Tickets. Two neighbouring pieces of the same name therefore count as one.
            if (shown.empty() || shown.back() != name) shown.push_back(name);
            StepSeconds(1.2);
        }
        return shown;
    }
};

TEST_F(Shop, ListsWhatTheStoreSellsInBlocksOrderedBySorting) {
    const auto view = FindComponent<StoreView>();
    EXPECT_THAT(CardsIn(view->_packCat), ElementsAre("StuntPack", "DirectorsPack"));
    EXPECT_THAT(CardsIn(view->_ticketsCat), ElementsAre("TicketsFew", "TicketsRoll", "TicketsCrate"));
    EXPECT_THAT(CardsIn(view->_spinsCat), ElementsAre("SpinsFew", "SpinsMany", "SpinsHeap"));
    EXPECT_THAT(CardsIn(view->_boosterCat), ElementsAre("TimeSlow", "DoubleScore", "Invulnerability"));
    // Neither the continue ticket nor the advert's; the starter offer only on its own card over the blocks.
    EXPECT_EQ(view->_genericContent->ChildCount(), 0);
    for (const auto& card : view->Cards()) EXPECT_NE(card->Object().Name(), "StarterOffer");

    const auto stunts = view->_packCat->_itemContentGroup->Find("StuntPack")->GetComponent<StoreItemView>();
    EXPECT_EQ(stunts->_price->GetText(), "$4.99");
    // A quarter above the price: 4.99 x 1.25 = 6.2375, rounded to 6.24.
    EXPECT_EQ(stunts->_oldPrice->GetText(), "$6.24");
    EXPECT_EQ(stunts->_title->GetText(), "Stunt Pack");
    ASSERT_EQ(stunts->Displays().size(), 3u);
    EXPECT_EQ(stunts->Displays()[0]->_count->GetText(), "5");
    // The status text must be out of sight once there are cards to show.
    EXPECT_FALSE(view->_storeStatus->Object().ActiveInHierarchy());
    Shot("shop");
}

TEST_F(Shop, TheCardsFollowAChangeOfLanguage) {
    ChooseSpanish();
    // Waits for both texts, since the cards need not change in the same frame as the choice of
    // language.
    EXPECT_TRUE(StepUntil([this] { return Shows("Montaje del director") && Shows("Todo el espectáculo"); }, 3));
    EXPECT_FALSE(Shows("Director's Cut"));
    EXPECT_TRUE(Shows("$9.99"));
    EXPECT_TRUE(Shows("$12.49")) << "the old price as the store writes its prices, not in euros";
}

TEST_F(Shop, TwoPurchasesInQuickSuccessionArePresentedOneAfterTheOtherAndCreditedOnce) {
    const int tickets = Wallet().Ticket().Value(), training = Wallet().TrainingTicket().Value(),
              spins = Wallet().Spin().Value();
    Tap("BuyTicketsRoll");
    Tap("StandInSucceed");
    const auto view = FindComponent<StoreProceedingsView>();
    // The first reward must be on show before the second purchase starts, or the test would not
    // prove that the second waits its turn.
    ASSERT_TRUE(StepUntil([&] { return view->IsPresenting(); }));
    // Bought through the controller, because the starter offer has no card in the blocks and the
    // first reward is being presented meanwhile.
    Store().StartPurchase(Store().FindByName("StarterOffer"), "");
    Tap("StandInSucceed");
    StepSeconds(1);
    Shot("shop-reward");

    // The first purchase's piece, then the pack's pieces in the wallet's order.
    EXPECT_THAT(CollectAll(), ElementsAre("Tickets", "Spins", "Tickets", "Training Tickets"));
    // Swiping between pages is locked during a presentation. The lock must be gone afterwards, or
    // the player would be kept on the Shop page.
    EXPECT_TRUE(StepUntil([] { return !FindComponent<PartsGestureSwitcher>()->IsLocked(); }));
    EXPECT_TRUE(Store().IsDoneClaimingItems().Value());
    // Twenty tickets from the roll and ten from the starter offer. The offer also brings the ten
    // training tickets and five spins checked below.
    EXPECT_EQ(Wallet().Ticket().Value(), tickets + 20 + 10);
    EXPECT_EQ(Wallet().TrainingTicket().Value(), training + 10);
    EXPECT_EQ(Wallet().Spin().Value(), spins + 5);
    ExpectWalletMatchesServer();
    // The counter on the screen may trail the wallet, so it gets two seconds to reach the total of
    // 30 more.
    StepSeconds(2);
    EXPECT_TRUE(Shows(std::to_string(tickets + 30)));
}

TEST_F(Shop, TheCloseButtonClicksAndSendsEveryPieceOnWithoutWaiting) {
    const int training = Wallet().TrainingTicket().Value(), spins = Wallet().Spin().Value();
    Store().StartPurchase(Store().FindByName("StarterOffer"), "");
    Tap("StandInSucceed");
    const auto view = FindComponent<StoreProceedingsView>();
    ASSERT_TRUE(StepUntil([&] { return view->IsPresenting(); }));
    Report();
    Tap("Close");
    EXPECT_THAT(Report()["sounds"].dump(), testing::HasSubstr(SoundsEnum::mainmenu_buttons_primaryButtonClick));
    // Nothing taps CollectReward here: the one tap on Close has to send on the whole pack. Both
    // conditions are needed, as the view may be done while a claim is still on its way to the
    // server.
    EXPECT_TRUE(StepUntil([&] { return !view->IsPresenting() && Store().IsDoneClaimingItems().Value(); }, 10));
    EXPECT_EQ(Wallet().TrainingTicket().Value(), training + 10);
    EXPECT_EQ(Wallet().Spin().Value(), spins + 5);
    ExpectWalletMatchesServer();
    EXPECT_TRUE(StepUntil([] { return !FindComponent<PartsGestureSwitcher>()->IsLocked(); }));
}

/// A proceedings view whose start is still to come, so that it has taken nothing from the store's queue.
class UnstartedProceedings : public StoreProceedingsView {
public:
    // The empty body keeps the base class's start from running, and with it whatever would take
    // the reward off the queue. The close control must work without it.
    void DependancyStart() override {}
};

// Signs in within the test and not in a SetUp, because the scene has to be built with the
// unstarted view in it.
class CloseBeforeStart : public LobbyPlaythrough {
protected:
    static StoreController& Store() { return Get<StoreController>(); }
    static const Schema::BalanceReactive& Wallet() { return Get<UserController>().User.Balance; }
};

TEST_F(CloseBeforeStart, TheCloseControlCollectsAQueuedRewardOnceStraightIntoTheWallet) {
    // The view gets nothing but its close button, which is made by hand because there is no full
    // Shop page here to supply one.
    SignInToBareLobby([] {
        auto& view = CreateObject("Proceedings").AddComponent<UnstartedProceedings>();
        view._closeButton = view.Object().AddChild("Close").AddComponent<Button>();
    });
    const auto view = FindComponent<UnstartedProceedings>();
    const int tickets = Wallet().Ticket().Value();
    // The item's id marks the grant as a shop reward, which puts it in the store's queue. The
    // amount credited comes from the balance sent along with it, here three tickets.
    const int item = Store().FindByName("TicketsFew")->ShopItem->Id;
    server.Command("grant", {{"source", "shop_item"}, {"sourceData", {{"id", item}}}, {"balance", {{"ticket", 3}}}});
    ASSERT_TRUE(StepUntil([] { return Store().ShopRewardToProcess().Value() != nullptr; }, 5));
    Report();

    view->_closeButton->onClick.Invoke();
    EXPECT_THAT(Report()["sounds"].dump(), testing::HasSubstr(SoundsEnum::mainmenu_buttons_primaryButtonClick));
    // Waits for the queue to empty before the second close, which then has nothing left to
    // collect.
    EXPECT_TRUE(StepUntil([] { return Store().ShopRewardToProcess().Value() == nullptr; }, 5));
    view->_closeButton->onClick.Invoke();  // The reward is gone from the queue, and a second close collects nothing.
    StepSeconds(1);
    // Three and not six: the second close must not credit the same reward again.
    EXPECT_EQ(Wallet().Ticket().Value(), tickets + 3);
    EXPECT_FALSE(view->IsPresenting());
    ExpectWalletMatchesServer();
}

// Two different rewards go in, and a single name is expected from CollectAll, since cut timers and
// friend gifts share one flight.
TEST_F(Shop, RewardsWithoutACounterOfTheirOwnFlyTogetherToTheBoostersBar) {
    const int gifts = Wallet().FriendGift().Value();
    const int item = Store().FindByName("TicketsFew")->ShopItem->Id;
    server.Command(
        "grant",
        {{"source", "shop_item"}, {"sourceData", {{"id", item}}}, {"balance", {{"cutTimer", 2}, {"friendGift", 1}}}});
    const auto view = FindComponent<StoreProceedingsView>();
    ASSERT_TRUE(StepUntil([&] { return view->IsPresenting(); }, 10));
    EXPECT_THAT(CollectAll(), ElementsAre("Boosters"));
    // The pieces may be off the screen before their claims are done, so the wallet is compared
    // only after this.
    EXPECT_TRUE(StepUntil([] { return Store().IsDoneClaimingItems().Value(); }, 5));
    EXPECT_EQ(Wallet().FriendGift().Value(), gifts + 1);
    ExpectWalletMatchesServer();
}

TEST_F(Shop, TheHintToTapShowsThreeSecondsAfterAPieceRises) {
    const int item = Store().FindByName("TicketsFew")->ShopItem->Id;
    server.Command("grant", {{"source", "shop_item"}, {"sourceData", {{"id", item}}}, {"balance", {{"ticket", 3}}}});
    const auto view = FindComponent<StoreProceedingsView>();
    ASSERT_TRUE(StepUntil([&] { return view->IsPresenting(); }, 10));
    // The two waits stand on either side of three seconds: no hint yet at 2.8, and the hint there
    // by 3.3. The margin takes up the frames in which the presentation is first noticed.
    StepSeconds(2.8);
    EXPECT_FALSE(Shows("Tap to continue"));
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Tap to continue"));
    EXPECT_THAT(CollectAll(), ElementsAre("Tickets"));
}

// Has no SetUp, so that the test can sign in to a lobby that holds only the store it builds.
class BareStore : public LobbyPlaythrough {};

// A store with a card for tickets only, and no block for them.
TEST_F(BareStore, ListsTheEntriesThatHaveACardAndSkipsTheRest) {
    SignInToBareLobby([] {
        // Only the ticket card's template and the general content are set. With no block for
        // tickets, the cards must land in the general content, and an entry for which no template
        // fits must be left out without stopping the list. The card has a price label and no other
        // part, so filling it must cope with the missing ones.
        auto& store = CreateObject("Store").AddComponent<StoreView>();
        auto& card = CreateTemplate("TicketCard").AddComponent<StoreItemView>();
        card._price = card.Object().AddChild("Price").AddComponent<Text>();
        store._ticketShopItemViewTemplate = card;
        store._genericContent = store.Object().AddChild("Cards");
    });
    const auto store = FindComponent<StoreView>();
    ASSERT_TRUE(StepUntil([&] { return !store->Cards().empty(); }, 5));
    std::vector<std::string> names;
    for (const auto& card : store->Cards()) names.push_back(card->Object().Name());
    // Without a pack card, a pack with tickets and no training tickets is a ticket card; the others go.
    EXPECT_THAT(names, ElementsAre("TicketsFew", "TicketsRoll", "TicketsCrate", "DirectorsPack"));
    EXPECT_EQ(store->Cards()[0]->_price->GetText(), "$0.99");
}

TEST(StorePrices, TheOldPriceIsAQuarterHigherInThePlayersLocaleOrLeftAlone) {
    struct Case {
        const char* price;
        const char* locale;
        std::optional<std::string> old;
    };
    // The old price is the price times 1.25, rounded to cents: 1.99 gives 2.4875 and so 2.49, and
    // 1,234.50 gives 1,543.125 and so 1,543.13. Outer spaces are dropped, a leading minus is kept,
    // and a dollar price stays in its own notation under a Spanish locale. Text without a number,
    // an amount in brackets and a number with two points give no old price.
    for (const Case& c : {Case{"$4.99", "en-US", "$6.24"}, Case{"$1.99", "en-US", "$2.49"},
                          Case{"$4.99", "es-ES", "$6.24"}, Case{" $1,234.50 ", "en-US", "$1,543.13"},
                          Case{"-$2.00", "en-US", "-$2.50"}, Case{"free", "en-US", std::nullopt},
                          Case{"($1.00)", "en-US", std::nullopt}, Case{"$1.2.3", "en-US", std::nullopt}}) {
        EXPECT_EQ(StoreItemView::OldPriceOf(c.price, c.locale), c.old) << c.price;
    }
    // Only the number and the sign are checked, which leaves open what kind of space the locale
    // puts between them.
    const auto euros = StoreItemView::OldPriceOf("4,99 €", "de");
    ASSERT_TRUE(euros);
    EXPECT_THAT(*euros, testing::StartsWith("6,24"));
    EXPECT_THAT(*euros, testing::HasSubstr("€"));
}

TEST(StoreIcons, ARewardShowsTheIconOfTheHighestTierThatItReaches) {
    // The icons are compared as pointers, so three empty sprites are enough to tell them apart.
    const auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), c = std::make_shared<Sprite>();
    const auto pick = StoreItemIndividualDisplayView::GetSchemaSprite;
    // Two thresholds part the counts into three tiers, and reaching a threshold is enough: 9 stays
    // with a, 10 moves to b, 49 is still b and 50 moves to c.
    for (const auto& [count, expected] : {std::pair{9, a}, {10, b}, {49, b}, {50, c}, {5000, c}}) {
        EXPECT_EQ(pick({a, b, c}, {10, 50}, count), expected) << count;
    }
    EXPECT_EQ(pick({a, b}, {10, 50, 90}, 100), b);  // Tiers without an icon are passed over.
    // A threshold of zero does not count as reached: 100 is above it, and still the first icon
    // stays.
    EXPECT_EQ(pick({a, b}, {0}, 100), a);
    // Without icons there is nothing to fall back on, and the result is null.
    EXPECT_EQ(pick({}, {10}, 100), nullptr);
}

}  // namespace
