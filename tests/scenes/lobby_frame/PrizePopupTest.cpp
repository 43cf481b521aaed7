// The popup of a challenge period's real prize, over the lobby, by touch.
#include "engine/animation/Animator.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Scenes.h"
#include "lobby/competition/challenges/ChallengeInfoBar.h"
#include "lobby/competition/prizes/RealGoldEnvironment.h"
#include "lobby/competition/prizes/RealGoldPopup.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "scenes/lobby/Pages.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using RealGold::RealGoldEnvironment;

// Each popup comes with an environment of its own, which holds the prizes and the animator, so the
// checks go from the popup to its environment. The tests wait for the popup's reference to turn
// false, which tells that the object is gone and not merely hidden. The number of closings comes
// from the callback given at the opening.
class PrizePopup : public LobbyPlaythrough {
protected:
    void SetUp() override { SignIn(); }

    /// As the challenge's banner opens it: a new popup for each opening.
    Ref<RealGoldPopup> Open(const std::string& type) {
        // Starts again from zero, so that a test with several openings can expect exactly one
        // closing for each.
        closed = 0;
        const Ref<RealGoldPopup> popup =
            Instantiate(LobbyScene::PrizePopupTemplate(), FindObject("Popups")).GetComponent<RealGoldPopup>();
        popup->ShowPopup(type, [this, popup](RealGoldPopup& which) {
            // The popup has to hand over itself, and it must still exist at that moment for the
            // comparison to hold.
            EXPECT_EQ(&which, popup.Get());
            ++closed;
        });
        return popup;
    }

    static Ref<RealGoldEnvironment> Environment(const Ref<RealGoldPopup>& popup) {
        return popup->EnvironmentInstance()->GetComponent<RealGoldEnvironment>();
    }
    static std::vector<bool> PrizesShown(const Ref<RealGoldPopup>& popup) {
        // The order of the result is daily, weekly, monthly, and the expected lists in the tests
        // rely on it.
        const auto environment = Environment(popup);
        return {environment->_dailyPrize->ActiveSelf(), environment->_weeklyPrize->ActiveSelf(),
                environment->_monthlyPrize->ActiveSelf()};
    }

    int closed = 0;
};

TEST_F(PrizePopup, EachPeriodShowsItsOwnPrizeAndThePanelSlidesInOnceItHasArrived) {
    struct Case {
        const char* type;
        int flag;
        std::vector<bool> shown;
        const char* text;
    };
    for (const Case& c :
         {Case{"daily", 1, {true, false, false}, "Today's winner takes 1 gram of real gold"},
          Case{"weekly", 2, {false, true, false}, "This week's winner takes 5 grams of real gold"},
          Case{"monthly", 3, {false, false, true}, "This month's winner takes a chest of 20 grams of real gold"}}) {
        SCOPED_TRACE(c.type);
        const Ref<RealGoldPopup> popup = Open(c.type);
        EXPECT_EQ(PrizesShown(popup), c.shown);
        const Ref<Animator> animator = Environment(popup)->_animator;
        // The flag tells the animator which prize to play: 1, 2 and 3 for the known periods, and 0
        // when the period is unknown.
        EXPECT_EQ(animator->GetInteger(RealGold::AnimationConsts::ANIMATION_DailyFlag), c.flag);
        EXPECT_TRUE(popup->_showUiAnim->IsInBeginState());
        Step(2);
        EXPECT_TRUE(popup->_showUiAnim->IsInBeginState());  // Not before a twentieth of a second.
        Step(3);
        EXPECT_FALSE(popup->_showUiAnim->IsInBeginState());
        EXPECT_THAT(Report()["sounds"].dump(), testing::HasSubstr("real_gold_reveal"));

        StepSeconds(1.5);
        EXPECT_TRUE(popup->_showUiAnim->IsInEndState());
        // The type is a C string, so it is made a std::string first; a bare == would compare
        // addresses and not letters.
        EXPECT_EQ(animator->CurrentState().name, std::string(c.type == std::string("daily")    ? "DailyShine"
                                                             : c.type == std::string("weekly") ? "WeeklyShine"
                                                                                               : "MonthlyShine"));
        EXPECT_TRUE(Shows(c.text));
        EXPECT_TRUE(Shows("Play for real gold"));
        Shot(std::string("prize_") + c.type);
        // Over the whole lobby, within the frame's budget.
        Graphics& graphics = World::Use<Graphics>();
        // Composes a frame now, so that the statistics read below count the popup together with
        // the lobby behind it.
        graphics.Compose();
        EXPECT_LE(graphics.Statistics().drawCalls, 150);
        EXPECT_LE(graphics.Statistics().triangles, 25000);
        std::printf("%s prize over the lobby: %d draw calls, %d triangles\n", c.type, graphics.Statistics().drawCalls,
                    graphics.Statistics().triangles);

        // Kept before the tap, because a popup that is gone can no longer be asked for its
        // environment.
        const Ref<SceneObject> environment = popup->EnvironmentInstance();
        Tap("RealGoldOK");
        ASSERT_TRUE(StepUntil([&] { return !popup; }, 2));
        EXPECT_EQ(closed, 1);
        // The environment has to go together with its popup, otherwise one would stay behind after
        // each opening.
        EXPECT_FALSE(environment);
        EXPECT_FALSE(Shows(c.text));
    }
}

TEST_F(PrizePopup, AnUnknownPeriodShowsNoPrizeAndSaysSoInTheLog) {
    const Ref<RealGoldPopup> popup = Open("yearly");
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(PrizesShown(popup), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Environment(popup)->_animator->GetInteger(RealGold::AnimationConsts::ANIMATION_DailyFlag), 0);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("WARNING: CHALLENGE TYPE NOT FOUND!")));
    // The panel comes all the same, so that the player can close the popup.
    StepSeconds(1);
    EXPECT_TRUE(popup->_showUiAnim->IsInEndState());
    // With the flag at 0 the animator starts none of the three shines and stays where it waits.
    EXPECT_EQ(Environment(popup)->_animator->CurrentState().name, "Waiting");
}

TEST_F(PrizePopup, EveryWayOutClosesItOnceAndTheNextOpeningIsANewPopup) {
    // The last entry is no button's name but a mark for the branch below that presses the key.
    for (const std::string button : {"Close", "PrizeBackdrop", "RealGoldOK", "the back key"}) {
        SCOPED_TRACE(button);
        const Ref<RealGoldPopup> popup = Open("weekly");
        StepSeconds(1);
        if (button == "the back key") {
            driver->PressKey(Key::Escape);
            // The key press needs a step to be handled, so that the call below really is the
            // second attempt to close.
            Step();
        } else {
            Tap(button);
        }
        popup->OnCloseClick();  // A second touch while it hides.
        ASSERT_TRUE(StepUntil([&] { return !popup; }, 2));
        EXPECT_EQ(closed, 1);
        // Inactive objects are searched too, so a popup that was hidden but not destroyed would be
        // found here.
        EXPECT_FALSE(FindComponent<RealGoldPopup>(Include::Inactive));
        EXPECT_FALSE(FindComponent<RealGoldEnvironment>(Include::Inactive));
    }
}

/// The carousel hands its tap to the banner in front; see the banners' own test.
TEST_F(PrizePopup, TheDailyBannerShowsTheDailyPrizeAndHoldsThePagesStillUntilItCloses) {
    const auto isLocked = [] { return FindComponent<PartsGestureSwitcher>()->IsLocked(); };
    FindComponent<ChallengeInfoBar>(Include::Inactive)->ProcessClick();
    const Ref<RealGoldPopup> popup = FindComponent<RealGoldPopup>();
    // Asserted first, because the next line reaches through the popup to its environment.
    ASSERT_TRUE(popup);
    EXPECT_EQ(PrizesShown(popup), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(isLocked());
    StepSeconds(1.5);
    EXPECT_TRUE(Shows("Today's winner takes 1 gram of real gold"));
    Shot("prize_from_banner");
    // The event belongs to the closing, so nothing may be told while the popup is still open.
    EXPECT_TRUE(Events("tobbin_closed").empty());

    Tap("Close");
    ASSERT_TRUE(StepUntil([&] { return !popup; }, 2));
    EXPECT_FALSE(isLocked());
    // This local list hides the fixture's counter, which has no part here, as the banner opened
    // the popup without Open.
    const auto closed = Events("tobbin_closed");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0]["challenge_type"], "daily");
}

}  // namespace
