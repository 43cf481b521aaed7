// Special offers at their places in the lobby: the store's card, the Game page's button and the popup.
#include "app/audio/SoundsEnum.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/SpecialOffersController.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "lobby/screens/offers/SpecialOfferView.h"
#include "lobby/screens/offers/SpecialOfferViewController.h"
#include "lobby/screens/shop/MainViewShopPart.h"
#include "lobby/screens/shop/StoreProceedingsView.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using testing::ElementsAre;

// One offer is active at a time, and each place in the lobby makes its own display for it, so the
// helpers go through the places instead of holding on to a view. SetUp prepares the remote
// parameters without signing in, which leaves a test free to change the wallet before the lobby
// starts. Displays are replaced when the active offer is set again, so they are looked up anew for
// each check.
class Offers : public LobbyPlaythrough {
protected:
    /// The stand-in's offers: a starter pack while the wallet is low, and a free ticket for a video without tickets.
    void SetUp() override {
        const Json visuals = {{"ShopVisual", "SpecialOffers/Shop"},
                              {"PopupVisual", "SpecialOffers/Popup"},
                              {"ButtonVisual", "SpecialOffers/Button"}};
        Json starter = {{"Name", "StarterOffer"},
                        {"Uid", "starter"},
                        {"Priority", 1},
                        {"TriggerPlace", "MainScene"},
                        {"Condition", "Tickets < 20 && Spins < 10"},
                        {"Duration", 7200},
                        {"Timeout", 86400},
                        {"DiscountSize", 0.6}};
        // The visuals have to be merged in before the next statement, which copies the starter
        // offer into the parameters.
        starter.update(visuals);
        // The ticket offer names two trigger places in one string and has a visual for the popup
        // only, so it brings no card for the store and no button.
        remoteParameters = {{"so_starter", starter},
                            {"oneTime_free_ticket",
                             {{"Name", "AdsOfferTicket"},
                              {"Uid", "free_ticket"},
                              {"Priority", 1},
                              {"TriggerPlace", "MinigameButton MiniGameEnd"},
                              {"Condition", "Tickets < 1"},
                              {"Duration", 300},
                              {"Timeout", 600},
                              {"PopupVisual", "SpecialOffers/AdsPopup"}}}};
    }

    static Ref<SpecialOfferPopupViewController> Popup() { return FindComponent<SpecialOfferPopupViewController>(); }
    static std::vector<Ref<SpecialOfferViewController>> Places() {
        // Inactive places count as well, because a place under a parked page still has its
        // display.
        return FindComponents<SpecialOfferViewController>(Include::Inactive);
    }
    static bool Locked() { return FindComponent<PartsGestureSwitcher>()->IsLocked(); }
    /// What the place's display gives as the time left; empty without one.
    static std::string TimeLeftAt(const std::string& displayName) {
        for (const auto& place : Places()) {
            // A place without a display is passed over and the search goes on. An empty result
            // therefore means either that no display was found or that the one found has no timer
            // label.
            if (place->_displayName != displayName || !place->ActiveDisplay()) continue;
            return place->ActiveDisplay()->_timer ? place->ActiveDisplay()->_timer->GetText() : std::string();
        }
        return {};
    }
    /// The active offer again, from now on: every place makes a new display for it.
    static void OfferAgain() {
        auto& offers = Get<SpecialOffersController>();
        const auto active = offers.ActiveSpecialOffer().Value();
        ASSERT_TRUE(active);
        // The offer stays the same, but the value is a new object that starts at the server's
        // present time.
        offers.ActiveSpecialOffer().Set(
            std::make_shared<ActiveSpecialOffer>(active->Offer, Get<ServerTimeController>().Now(), ""));
    }
};

TEST_F(Offers, TheStarterOfferShowsAtEveryPlaceAndItsPopupLocksSwipesOnceUntilClosed) {
    SignIn();
    ASSERT_TRUE(StepUntil([] { return Popup()->CurrentOffer() != nullptr; }, 5));
    EXPECT_EQ(Popup()->CurrentOffer()->Offer.Name, "StarterOffer");
    for (const auto& place : Places()) EXPECT_TRUE(place->ActiveDisplay()) << place->_displayName;
    EXPECT_FALSE(Locked());  // A regular offer waits for its button.

    // Making the popup's display ready hides it, and that hide is told too.
    const auto readied = Events("special_offer_closed");
    EXPECT_FALSE(readied.empty());
    for (const Json& hide : readied) {
        EXPECT_EQ(hide["offer_name"], "StarterOffer");
        EXPECT_EQ(hide["triggered_screen"], "MainScene");
    }

    // Called for its effect: the sounds played so far go into this report, so the next one holds
    // those of the tap alone.
    Report();
    Tap("OpenOffer");
    const auto sounds = Report()["sounds"].get<std::vector<std::string>>();
    EXPECT_EQ(std::ranges::count(sounds, SoundsEnum::mainmenu_buttons_primaryButtonClick), 1) << "one click a tap";
    ASSERT_TRUE(StepUntil([] { return Locked(); }, 3));
    Popup()->OpenSpecialOfferPopup(nullptr, "");  // Once more while it is open.
    StepSeconds(0.5);
    EXPECT_EQ(Popup()->ActiveDisplay()->_oldPrice->GetText(), "$4.99");  // $1.99 at 60 % off.
    EXPECT_TRUE(Shows("10"));
    Shot("offer-popup");
    Tap("CloseOffer");
    EXPECT_TRUE(StepUntil([] { return !Locked(); }, 3)) << "a second opening must not leave a lock behind";

    const auto appeared = Events("special_offer_appear");
    const auto closed = Events("special_offer_closed");
    // Opening twice and closing once must add a single event to those told while the displays were
    // made ready.
    ASSERT_EQ(closed.size(), readied.size() + 1);
    ASSERT_FALSE(appeared.empty());
    EXPECT_EQ(appeared.front()["offer_name"], "StarterOffer");
    EXPECT_EQ(closed.back()["offer_name"], "StarterOffer");
    // The closing has to name the same screen as the appearance did, although the second opening
    // passed an empty one.
    EXPECT_EQ(closed.back()["triggered_screen"], appeared.front()["triggered_screen"]);

    // A display that another replaces has hidden as well, and so has the new one, made ready.
    OfferAgain();
    Step();
    EXPECT_EQ(Events("special_offer_closed").size(), closed.size() + 2);
}

TEST_F(Offers, TheTimeLeftCountsDownAtEveryPlaceAlsoAfterVisitsToOtherPagesAndUnderAParkedOne) {
    SignIn();
    ASSERT_TRUE(StepUntil([] { return Popup()->CurrentOffer() != nullptr; }, 5));
    const auto shop = FindComponent<MainViewShopPart>(Include::Inactive);
    // The Shop has to be parked before the offer is set again, otherwise its new card would be
    // made under an active page.
    ASSERT_TRUE(StepUntil([&] { return !shop->Object().ActiveInHierarchy(); }, 5));
    OfferAgain();  // The store's new card is made under its parked page.
    Step();
    EXPECT_FALSE(TimeLeftAt("ShopVisual").empty());

    // The store shows the card and the Game page the button; the Leaders page shows neither.
    struct Visit {
        const char *tab, *place;
    };
    // The Shop and the Game page are each visited twice with Leaders in between, so the second
    // round sees displays that have been hidden and shown again.
    for (const Visit& visit :
         {Visit{"ShopTab", "ShopVisual"}, Visit{"GameTab", "ButtonVisual"}, Visit{"LeadersTab", nullptr},
          Visit{"ShopTab", "ShopVisual"}, Visit{"GameTab", "ButtonVisual"}}) {
        SCOPED_TRACE(visit.tab);
        Tap(visit.tab);
        StepSeconds(1);
        if (!visit.place) continue;
        // Two readings two seconds apart must differ. A countdown that stopped while its page was
        // hidden would give the same text twice.
        const std::string before = TimeLeftAt(visit.place);
        EXPECT_FALSE(before.empty());
        StepSeconds(2);
        EXPECT_NE(TimeLeftAt(visit.place), before);
    }
    Tap("ShopTab");
    StepSeconds(1);
    Shot("offer-shop-after-visits");
}

TEST_F(Offers, BuyingTheOfferTakesItFromEveryPlace) {
    SignIn();
    ASSERT_TRUE(StepUntil([] { return Popup()->CurrentOffer() != nullptr; }, 5));
    Tap("OpenOffer");
    Tap("BuyOffer");
    Tap("StandInSucceed");
    ASSERT_TRUE(StepUntil([] { return FindComponent<StoreProceedingsView>()->IsPresenting(); }));
    // The number of rewards to collect is left open, and the limit of ten taps keeps the loop
    // finite if the view does not finish.
    for (int taps = 0; taps < 10 && FindComponent<StoreProceedingsView>()->IsPresenting(); ++taps) {
        Tap("CollectReward");
        StepSeconds(1.2);
    }
    for (const auto& place : Places()) EXPECT_FALSE(place->ActiveDisplay()) << place->_displayName;
    EXPECT_TRUE(StepUntil([] { return !Locked(); }, 3));
    EXPECT_EQ(Events("special_offer_purchase").at(0)["triggered_screen"], "MainScene");
    ExpectWalletMatchesServer();
}

TEST_F(Offers, WithoutTicketsAGameOffersAFreeTicketForAVideoAtOnce) {
    server.Command("wallet", {{"ticket", 0}});
    SignIn();
    Tap("ZavrikTile");
    // The lock is part of the condition because the starter offer can already be the current one
    // without its popup being open.
    ASSERT_TRUE(StepUntil([] { return Popup()->CurrentOffer() && Locked(); }, 5));
    EXPECT_EQ(Popup()->CurrentOffer()->Offer.Name, "AdsOfferTicket");
    // This offer is paid for with a video, so the popup must show the watch button in place of the
    // buy button.
    EXPECT_TRUE(HasButton("WatchOffer"));
    EXPECT_FALSE(HasButton("BuyOffer"));
    Shot("offer-free-ticket");
    Tap("CloseOffer");
    EXPECT_TRUE(StepUntil([] { return !Locked(); }, 3));
}

TEST(OfferPrices, TheOldPriceUndoesTheDiscountOrLeavesTheLabelAlone) {
    struct Case {
        const char* price;
        float discount;
        // Empty means that no old price can be given and the label keeps the text it has.
        std::optional<std::string> old;
    };
    // 1.99 / (1 - 0.2) is 2.4875 and becomes 2.99; at half price 3.98 becomes 3.99 and 9.98
    // becomes 9,99, with the currency sign and the comma kept. A discount of 1 would divide by
    // zero and 2.5 would give a negative price. Zero or less is no discount, and "free" holds no
    // number, so these give no old price.
    for (const Case& c :
         {Case{"$1.99", 0.2f, "$2.99"}, Case{"$1.99", 0.5f, "$3.99"}, Case{"€4,99", 0.5f, "€9,99"},
          Case{"$1.99", 1, std::nullopt}, Case{"$1.99", 2.5f, std::nullopt}, Case{"$1.99", 0, std::nullopt},
          Case{"$1.99", -0.5f, std::nullopt}, Case{"free", 0.5f, std::nullopt}}) {
        EXPECT_EQ(SpecialOfferView::OldPriceOf(c.price, c.discount), c.old) << c.price << " " << c.discount;
    }
}

}  // namespace
