// The Game page's banner carousel, by touch on a bare canvas.
#include "app/wiring/SceneWiring.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTransform.h"
#include "lobby/screens/games/GamePartTournamentBanner.h"
#include "lobby/screens/info/InfoBars.h"
#include "scenes/kit/Kit.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/CanvasRoot.h"

namespace {

using namespace kit;

// Counts its clicks and opens nothing, so a test can tell a tap from a drag and see which banner
// got it.
class CountingBar : public BaseInfoBar {
public:
    int clicks = 0;
    void ProcessClick() override { ++clicks; }
};

// Three banners in one slot, driven by a finger whose positions are shares of the screen. Bar,
// banner and indicator belong together by index, so the three lists must grow in the same pass.
class Banners : public EngineTest {
protected:
    static constexpr float Height = 0.8f;  ///< Of the slot, as a share of the screen.

    Banners() {
        Assemble([this] {
            SceneObject& canvas = ScreenCanvas("Lobby");
            canvas.AddComponent<CanvasRoot>();
            SceneObject& slot = Node(canvas, "Banners", Top({1000, 230}, {0, 260}));
            // Invisible, yet it takes raycasts, which makes the whole slot answer to touch.
            Picture(slot, "Reach", nullptr, Fill(), Color::Clear).raycastTarget = true;
            carousel = slot.AddComponent<GamePartTournamentBanner>();
            carousel->_activeIndicatorColor = Color::White;
            carousel->_inactiveIndicatorColor = Color::Black;
            for (int i = 0; i < 3; ++i) {
                SceneObject& banner = Card(slot, "Banner" + std::to_string(i), Fill()).Object();
                bars.push_back(banner.AddComponent<CountingBar>());
                carousel->_banners.push_back(LayoutTransform::Of(banner));
                carousel->_indicators.push_back(Pill(slot, "Dot", Center(Vec2(18))));
            }
        });
        WireScene().Load();
        Step(2);
    }

    void Move(float x) {
        Input::MoveFinger(Vec2(x, Height) * Screen::Size());
        Step();
    }
    // Presses a little to the right of x and then moves there, so the finger is already on its way
    // when the actual drag begins.
    void Begin(float x) {
        Input::PressFinger(Vec2(x + 0.05f, Height) * Screen::Size());
        Step();
        Move(x);
    }
    void Release() {
        Input::ReleaseFinger();
        Step();
        // Time for the slide or the snap back to finish, as callers go on to check a carousel at
        // rest.
        StepSeconds(1.5);
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& bar : bars) shown.push_back(bar->Object().ActiveSelf());
        return shown;
    }
    // At rest means that the other two banners are switched off and the shown one lies at exactly
    // 0, so a slide that stops just short fails.
    void ExpectAtRestOn(int index) {
        EXPECT_EQ(carousel->CurrentIndex(), index);
        std::vector<bool> only(3, false);
        only[index] = true;
        EXPECT_EQ(Shown(), only);
        EXPECT_EQ(LayoutTransform::Of(bars[index]->Object()).AnchoredPosition().x, 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(carousel->_indicators[i]->GetColor(), i == index ? Color::White : Color::Black) << i;
    }

    Ref<GamePartTournamentBanner> carousel;
    std::vector<Ref<CountingBar>> bars;
};

TEST_F(Banners, AReleaseSwitchesAfterALongOrQuickDragAndSnapsBackOtherwise) {
    struct Case {
        float from, to, seconds;
        int result;
    };
    // Right brings in the next banner, left the one before, wrapping round.
    for (const Case& drag : {Case{0.2f, 0.3f, 0.5f, 0}, Case{0.2f, 0.8f, 0.5f, 1}, Case{0.8f, 0.2f, 0.5f, 0},
                             Case{0.8f, 0.2f, 0.5f, 2}, Case{0.5f, 0.35f, 0.05f, 1}, Case{0.5f, 0.45f, 0.5f, 1}}) {
        // The cases run on one carousel, each from where the last one ended: 0, 1, 0, then down
        // past 0 to 2, then 1, and 1 again. A drag of 0.15 switches because it takes 0.05 s, while
        // one of 0.1 over half a second snaps back.
        SCOPED_TRACE(testing::Message() << drag.from << " to " << drag.to << " in " << drag.seconds);
        Begin(drag.from);
        Move(drag.to);
        StepSeconds(drag.seconds);
        Release();
        ExpectAtRestOn(drag.result);
    }
    for (const auto& bar : bars) EXPECT_EQ(bar->clicks, 0) << "no drag is a tap";
}

TEST_F(Banners, ADragThatTurnsRoundSwapsTheNeighbour) {
    Begin(0.5f);
    Move(0.6f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    // The finger is now left of where it began, so banner 1 has to be switched off and banner 2
    // brought in on the other side within the same drag.
    Move(0.4f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
    Move(0.1f);
    Release();
    ExpectAtRestOn(2);
}

TEST_F(Banners, ATapOpensTheShownBannerAndTheCarouselTurnsByItselfDownwards) {
    TapAt(Vec2(0.5f, Height) * Screen::Size());
    EXPECT_EQ(bars[0]->clicks, 1);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // One full display time for the turn and 1.5 s for its slide. By itself the carousel
        // counts down, wrapping from 0 to 2.
        StepSeconds(carousel->_displayDuration + 1.5);
        ASSERT_FALSE(carousel->IsDragging());
        seen.push_back(carousel->CurrentIndex());
        ExpectAtRestOn(seen.back());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, 2}));
    TapAt(Vec2(0.5f, Height) * Screen::Size());
    EXPECT_EQ(bars[2]->clicks, 1);
}

TEST_F(Banners, ADragHoldsTheTimerAndRestartsIt) {
    StepSeconds(carousel->_displayDuration - 1);
    // The drag begins one second before the turn is due and is held for three, so a timer that ran
    // on would have turned the banner meanwhile.
    Begin(0.5f);
    StepSeconds(3);
    Move(0.52f);
    Release();
    ExpectAtRestOn(0);
    // Release has already used 1.5 s, so this reaches the display time less 1.5 s: no turn yet if
    // the timer restarted. The three seconds after it pass the mark by 1.5 s, enough for the turn
    // to 2.
    StepSeconds(carousel->_displayDuration - 3);
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    StepSeconds(3);
    EXPECT_EQ(carousel->CurrentIndex(), 2);
}

}  // namespace
