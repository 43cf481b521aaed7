// The first-time tips: off at every start, switched on in the settings, each shown once.
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "lobby/screens/tips/CallToActionViews.h"
#include "lobby/screens/tips/FtueEvent.h"
#include "lobby/screens/tips/FtuePopup.h"
#include "tests/support/game/LobbyPlaythrough.h"
#include "ui/flights/MilestoneRewardMovingPoint.h"

namespace {

// Signs in, switches the tips on where they are wanted and opens pages until a dialog comes. The
// tests follow two things that live apart: the stored switch, which is off again at each sign-in,
// and the record of tips already seen, which outlasts a restart. The later tests are about the
// gift that comes with the welcome on the Game page. They vary when it arrives, late, not at all
// or refused, and check that the dialog can always be closed and that the spin is credited no more
// than once.
class Tips : public LobbyPlaythrough {
protected:
    void GoTo(PartTypes part) {
        // The tabs are named after the parts, so Shop becomes "ShopTab".
        Tap(EnumName(part) + "Tab");
        ASSERT_TRUE(StepUntil([part] {
            return FindComponent<MainUIView>()->ActivePartType() == part &&
                   !FindComponent<MainUIViewPartsSwitcher>()->InProgress();
        }));
    }
    // Waits up to two seconds, so a check that no tip comes takes the whole of that time.
    bool TipComes() {
        return StepUntil([this] { return HasButton("TipOK"); }, 2);
    }
    // The stored number runs against its name: 1 stands for tips off and 0 for tips on, as the
    // first test shows. -1 means that nothing has been stored.
    int Switch() { return Report()["stored"].value("IsFtuesActivePlayerPref", -1); }
    // The tap on Tips flips the switch, so this turns them on only from the off state that follows
    // a sign-in. Called twice, it would turn them off again.
    void TurnTipsOn() {
        Tap("Settings");
        Tap("Tips");
        Tap("Close");
    }
    static const Schema::BalanceReactive& Wallet() { return Get<Lobby::Controller::UserController>().User.Balance; }
    static Ref<Ftue::DialogFtueEvent> Dialog(const std::string& key) {
        // Inactive objects are searched too, because a dialog may belong to a page that is not on
        // show. An unknown key gives null.
        for (const auto& dialog : FindComponents<Ftue::DialogFtueEvent>(Include::Inactive)) {
            if (dialog->key == key) return dialog;
        }
        return nullptr;
    }
};

TEST_F(Tips, BeginOffAtEveryStartAndOnceOnEachOpenOnlyOncePerDevice) {
    SignIn();
    EXPECT_EQ(Switch(), 1);
    GoTo(PartTypes::Shop);
    // A page opened while tips are off does not use up its tip: the Shop's still comes further
    // down, once they are on.
    EXPECT_FALSE(TipComes());

    Tap("Settings");
    Tap("Tips");
    Tap("Close");
    EXPECT_EQ(Switch(), 0);
    GoTo(PartTypes::Social);
    ASSERT_TRUE(TipComes());
    EXPECT_TRUE(StepUntil([this] { return Shows("Send every friend a free gift"); }, 2));
    // It points at the gifts to send while it speaks of them.
    const auto popup = FindComponent<Ftue::FtuePopup>();
    ASSERT_EQ(popup->Highlights().size(), 1u);
    EXPECT_EQ(popup->Highlights()[0]->Tip()->highlightedItem->Name(), "Gifts");
    Shot("tips-friends");
    Tap("TipOK");
    EXPECT_TRUE(popup->Highlights().empty());
    GoTo(PartTypes::Shop);
    ASSERT_TRUE(TipComes());
    Tap("TipOK");
    GoTo(PartTypes::Social);
    EXPECT_FALSE(TipComes()) << "seen already";
    EXPECT_EQ(Events("first_social_tab_open").size(), 1u);

    GoTo(PartTypes::Game);
    ASSERT_TRUE(TipComes());
    Tap("TipsOff");
    EXPECT_EQ(Switch(), 1);
    ASSERT_EQ(Events("tips_turned_off").size(), 1u);
    EXPECT_EQ(Events("tips_turned_off")[0]["triggered_screen"], "game");
    // Longer than a moment, because the pointer follows the closed dialog only after a while.
    StepSeconds(2);
    EXPECT_FALSE(HasButton("TipTile")) << "the welcome's pointer stays away once tips are off";

    Quit();
    SignIn();
    // The restart turns the switch off again but keeps what has been seen, so even with tips back
    // on the Shop stays silent.
    EXPECT_EQ(Switch(), 1);
    Tap("Settings");
    Tap("Tips");
    Tap("Close");
    GoTo(PartTypes::Shop);
    EXPECT_FALSE(TipComes()) << "seen before the restart";
}

TEST_F(Tips, TheWelcomesGiftWaitsAboveItForGotItAndThenItsPointerLeadsIntoTheFirstGame) {
    SignIn();
    TurnTipsOn();
    const int spins = Wallet().Spin().Value(), tickets = Wallet().Ticket().Value();
    GoTo(PartTypes::Leaders);  // A page's tips come when it is shown.
    GoTo(PartTypes::Game);
    const auto popup = FindComponent<Ftue::FtuePopup>();
    // The glow belongs to the gift's flight and not to the dialog, so it is looked up beside the
    // prototype of the flying points.
    const auto glowing = [&] {
        return popup->_movingPointsPrototype->Object().Parent()->FindDescendant("Glow")->ActiveInHierarchy();
    };
    EXPECT_FALSE(glowing()) << "before any gift";
    ASSERT_TRUE(TipComes());
    // The gift is credited as it rises, and waits above the dialog.
    ASSERT_TRUE(StepUntil([&] { return Wallet().Spin().Value() == spins + 1; }, 5));
    // Time for the gift to finish rising. The button is there, but the popup may not close yet:
    // the tap on it first sends the gift to its counter, and the popup closes after that.
    StepSeconds(1.5);
    EXPECT_TRUE(HasButton("TipOK"));
    EXPECT_FALSE(popup->CanClose().Value());
    Shot("tips-gift");
    Tap("TipOK");
    ASSERT_TRUE(StepUntil([&] { return popup->CanClose().Value() && !popup->IsVisible(); }, 5));
    EXPECT_TRUE(StepUntil([&] { return !glowing(); }, 2)) << "the gift's glow stays";
    EXPECT_EQ(Wallet().Spin().Value(), spins + 1) << "credited once";

    // The welcome leads to a pointer over the first tile, and that to a word on tickets before the game starts.
    ASSERT_TRUE(StepUntil([this] { return HasButton("TipTile"); }, 3));
    Shot("tips-first-tile");
    Tap("TipTile");
    ASSERT_TRUE(TipComes());
    EXPECT_TRUE(Shows("costs one gold ticket"));
    // Tapping the tile under the pointer only opens the dialog. The ticket is spent when that
    // dialog is answered, just before the game's scene comes.
    EXPECT_EQ(Wallet().Ticket().Value(), tickets) << "not before the dialog's action";
    Tap("TipOK");
    EXPECT_TRUE(StepUntil([this] { return Report()["scene"] != SceneNames::DefaultSceneName; }, 10));
    EXPECT_EQ(Wallet().Ticket().Value(), tickets - 1);
    ExpectWalletMatchesServer();
}

TEST_F(Tips, GotItPressedBeforeTheGiftHasComeSendsTheGiftOnByItselfAndThenCloses) {
    SignIn();
    TurnTipsOn();
    const int spins = Wallet().Spin().Value();
    // Holds back the server's events but not its answers, so the dialog knows that a gift is
    // coming two seconds before the wallet has it.
    server.Command("delayEvents", {{"seconds", 2}});
    GoTo(PartTypes::Leaders);
    GoTo(PartTypes::Game);
    ASSERT_TRUE(TipComes());
    const auto popup = FindComponent<Ftue::FtuePopup>();
    EXPECT_EQ(Wallet().Spin().Value(), spins) << "the server has answered, and its gift is on its way";
    Tap("TipOK");
    ASSERT_TRUE(StepUntil([&] { return Wallet().Spin().Value() == spins + 1; }, 5));
    // The tap came before the gift, so no second tap may be needed: the popup stays for the
    // flight, which starts by itself, and then closes.
    EXPECT_TRUE(popup->IsVisible()) << "it waits for the gift's flight";
    EXPECT_TRUE(StepUntil([&] { return !popup->IsVisible(); }, 5)) << "the flight did not go on";
    ExpectWalletMatchesServer();
}

TEST_F(Tips, WhileTheServerKeepsItsAnswerTheDialogClosesAfterItsWait) {
    SignIn();
    TurnTipsOn();
    const int spins = Wallet().Spin().Value();
    GoTo(PartTypes::Leaders);
    GoTo(PartTypes::Game);
    // One request only, set after the page has come up and before the dialog asks for its gift, so
    // that it is the gift's request that hangs.
    server.Command("fault", {{"kind", "hang"}, {"count", 1}});
    // TipsOff shows that the dialog is open. TipOK is held back while the gift's answer is
    // awaited, and must come by itself within seven seconds more.
    ASSERT_TRUE(StepUntil([this] { return HasButton("TipsOff"); }, 3));
    EXPECT_FALSE(HasButton("TipOK")) << "the gift has been asked for";
    ASSERT_TRUE(StepUntil([this] { return HasButton("TipOK"); }, 7)) << "not after its wait";
    EXPECT_EQ(Wallet().Spin().Value(), spins);
    Tap("TipOK");
    const auto popup = FindComponent<Ftue::FtuePopup>();
    ASSERT_TRUE(StepUntil([&] { return !popup->IsVisible(); }, 3));
    TakeErrors();
}

TEST_F(Tips, AGiftThatTheServerRefusesLeavesTheDialogToCloseAtOnce) {
    SignIn();
    TurnTipsOn();
    // The Spin page's dialog asks for the gift that the welcome has had already.
    Dialog("FTUE_Spin")->optionalFtueGift.ftueKey = Dialog("FTUE_Game")->optionalFtueGift.ftueKey;
    GoTo(PartTypes::Leaders);
    GoTo(PartTypes::Game);
    ASSERT_TRUE(TipComes());
    const auto popup = FindComponent<Ftue::FtuePopup>();
    // The welcome's own gift must have arrived before the dialog is closed, so that the spins read
    // below already include it and a refused second gift shows as no change.
    ASSERT_TRUE(StepUntil([&] { return !popup->CanClose().Value(); }, 5)) << "the gift has come";
    Tap("TipOK");
    ASSERT_TRUE(StepUntil([&] { return !popup->IsVisible(); }, 5));
    const int spins = Wallet().Spin().Value();

    Tap("SpinTab");
    ASSERT_TRUE(TipComes());
    // With the gift refused there is no flight to wait for, so the dialog may be closed as soon as
    // its button is there.
    EXPECT_TRUE(popup->CanClose().Value());
    Tap("TipOK");
    EXPECT_TRUE(StepUntil([&] { return !popup->IsVisible(); }, 3));
    // Leaves time for a gift that came late in spite of the refusal to reach the wallet.
    StepSeconds(2);
    EXPECT_EQ(Wallet().Spin().Value(), spins);
    TakeErrors();
}

}  // namespace
