// The first-time tips: off at every start, switched on in the settings, each shown once.
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "lobby/screens/tips/CallToActionViews.h"
#include "lobby/screens/tips/FtueEvent.h"
#include "lobby/screens/tips/FtuePopup.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

class Tips : public LobbyPlaythrough {
protected:
    void GoTo(PartTypes part) {
        Tap(EnumName(part) + "Tab");
        ASSERT_TRUE(StepUntil([part] {
            return FindComponent<MainUIView>()->ActivePartType() == part &&
                   !FindComponent<MainUIViewPartsSwitcher>()->InProgress();
        }));
    }
    bool TipComes() {
        return StepUntil([this] { return HasButton("TipOK"); }, 2);
    }
    int Switch() { return Report()["stored"].value("IsFtuesActivePlayerPref", -1); }
};

TEST_F(Tips, BeginOffAtEveryStartAndOnceOnEachOpenOnlyOncePerDevice) {
    SignIn();
    EXPECT_EQ(Switch(), 1);
    GoTo(PartTypes::Shop);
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

    Quit();
    SignIn();
    EXPECT_EQ(Switch(), 1);
    Tap("Settings");
    Tap("Tips");
    Tap("Close");
    GoTo(PartTypes::Shop);
    EXPECT_FALSE(TipComes()) << "seen before the restart";
}

}  // namespace
