// Swipes and jumps between five bare parts, by touch.
#include "app/wiring/SceneWiring.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPart.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "lobby/screens/main/StickyBar.h"
#include "lobby/screens/main/SwitchMainViewStatesBar.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Frame.h"
#include "scenes/lobby/LobbyScene.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/CanvasRoot.h"

namespace {

using namespace kit;
using enum PartTypes;

// Builds a small scene of five parts with a sticky bar and a tab bar, without a server or a
// sign-in, and drives it by finger positions given as shares of the screen. Game is the part at
// the start; a swipe to the left leads on to Leaders and then Social, one to the right to Spin and
// then Shop. A gesture runs through Begin, Move and Release, and Release also waits for the slide
// to end. ExpectAtRestOn may therefore follow it directly, but must not be called in the middle of
// a slide.
class Swipes : public EngineTest {
protected:
    static constexpr float BlockedHeight = 0.9f;

    // Build is handed over before the scene is loaded, because it makes the objects that the
    // fields below refer to. The two steps let them start before a finger touches the screen.
    Swipes() {
        LobbyScene::RegisterResources();
        Assemble([this] { Build(); });
        WireScene().Load();
        Step(2);
    }

    void Build() {
        SceneObject& canvas = ScreenCanvas("Lobby");
        canvas.AddComponent<CanvasRoot>();
        view = Node(canvas, "View").AddComponent<MainUIView>();
        switcher = view->Object().AddComponent<MainUIViewPartsSwitcher>();
        switcher->_canvasTransform = LayoutTransform::Of(view->Object());
        gestures = view->Object().AddComponent<PartsGestureSwitcher>();
        for (const PartTypes type : {Shop, Spin, Game, Leaders, Social}) {
            Node(view->Object(), EnumName(type)).AddComponent<MainUIViewPart>()._partType = type;
        }
        // Lies over the top of the screen as the carousel does, and makes touches that begin there
        // no swipes. BlockedHeight is a height within this band.
        LobbyScene::BlockSwipes(TapArea(canvas, "Carousel", TopBand(400)).Object());
        sticky = Node(canvas, "Sticky").AddComponent<StickyBar>();
        sticky->_validParts = {Spin, Game};
        sticky->_controlRoot = Node(sticky->Object(), "Controls");
        tabs = Node(canvas, "Tabs").AddComponent<SwitchMainViewStatesBar>();
        tabs->_animator = tabs->Object().AddComponent<Animator>();
        // Tells the tab bar that Game is the current part, so that it agrees with the view before
        // the first jump.
        tabs->_animator->SetInteger(SwitchMainViewStatesBar::ActiveParameter, static_cast<int>(Game));
    }

    /// Positions are shares of the screen.
    void Move(Vec2 to) {
        Input::MoveFinger(to * Screen::Size());
        Step();
    }
    /// The swipe starts at `from`.
    void Begin(Vec2 from) {
        // The finger goes down a twentieth of the width to the right and is then moved to `from`,
        // which makes the gesture a horizontal one. For a start at 0.8 it is pressed at 0.85, and
        // the test's own distance counts from 0.8.
        Input::PressFinger((from + Vec2(0.05f, 0)) * Screen::Size());
        Step();
        Move(from);
    }
    void Release() {
        Input::ReleaseFinger();
        Step();
        Settle();
    }
    void Settle() {
        ASSERT_TRUE(StepUntil([this] { return !switcher->InProgress(); }, 3));
    }

    void ExpectAtRestOn(PartTypes current) {
        EXPECT_EQ(view->ActivePartType(), current);
        EXPECT_EQ(view->GetActivePart()->LayoutTransform()->AnchoredPosition(), Vec2(0));
        // The search passes over inactive objects, so a count of one means that the other four
        // parts are switched off.
        EXPECT_EQ(view->Object().GetComponentsInChildren<MainUIViewPart>().size(), 1u) << "the others are parked";
        EXPECT_TRUE(EventSystem::Current().IsEnabled());
    }

    Ref<MainUIView> view;
    Ref<MainUIViewPartsSwitcher> switcher;
    Ref<PartsGestureSwitcher> gestures;
    Ref<StickyBar> sticky;
    Ref<SwitchMainViewStatesBar> tabs;
};

TEST_F(Swipes, AReleaseCompletesALongOrQuickSwipeAndRollsTheRestBack) {
    struct Case {
        float distance, seconds;
        PartTypes result;
    };
    // Distance and speed decide together. A swipe of 0.4 in 0.3 seconds rolls back, the same in
    // 0.1 seconds goes through, and 0.52 is past half the width and goes through even when slow.
    // The cases build on one another: Game, Game, Leaders, Social, Social again because no part
    // follows it, and back to Leaders.
    for (const Case& swipe : {Case{-0.4f, 0.3f, Game}, Case{-0.05f, 0.05f, Game}, Case{-0.4f, 0.1f, Leaders},
                              Case{-0.52f, 0.3f, Social}, Case{-0.7f, 0.1f, Social}, Case{0.52f, 0.3f, Leaders}}) {
        SCOPED_TRACE(testing::Message() << swipe.distance << " in " << swipe.seconds);
        // Starts on the side that leaves room for the distance: 0.8 - 0.7 ends at 0.1, and 0.2 +
        // 0.52 at 0.72.
        const Vec2 start(swipe.distance < 0 ? 0.8f : 0.2f, 0.5f);
        Begin(start);
        // Input to the widgets is off during a swipe, so that the finger presses nothing on the
        // pages that it drags.
        EXPECT_FALSE(EventSystem::Current().IsEnabled());
        Move(start + Vec2(swipe.distance, 0));
        StepSeconds(swipe.seconds);
        Release();
        ExpectAtRestOn(swipe.result);
    }
}

TEST_F(Swipes, ADragThatTurnsRoundChangesNeighbours) {
    Begin({0.3f, 0.5f});
    Move({0.1f, 0.5f});
    EXPECT_TRUE(view->GetUIPart(Leaders)->Object().ActiveSelf());
    // Now 0.6 to the right of the start, so Spin has to take the place of Leaders as the neighbour
    // and win at the release.
    Move({0.9f, 0.5f});
    Release();
    ExpectAtRestOn(Spin);
}

TEST_F(Swipes, VerticalAndBlockedTouchesAreNoSwipes) {
    // Pressed without Begin, whose sideways move would already make this a swipe. The first move
    // here is straight up and settles the matter, so the long way to the left after it changes
    // nothing.
    Input::PressFinger(Vec2(0.8f, 0.5f) * Screen::Size());
    Step();
    Move({0.8f, 0.55f});
    Move({0.1f, 0.55f});
    Release();
    ExpectAtRestOn(Game);

    Begin({0.8f, BlockedHeight});
    Move({0.1f, BlockedHeight});
    Release();
    ExpectAtRestOn(Game);
}

TEST_F(Swipes, AnInterruptedSwipeRollsBackAndGivesInputBack) {
    // Disabled comes last because nothing sets it back, and no swipe could begin in a round after
    // it.
    const std::vector<std::function<void()>> interruptions{[] { Input::CancelFingers(); },
                                                           [this] { gestures->AddLocker(this); },
                                                           [this] { gestures->Disabled.Set(true); }};
    for (const auto& interrupt : interruptions) {
        Begin({0.8f, 0.5f});
        Move({0.5f, 0.5f});
        StepSeconds(0.3);
        interrupt();
        Step();
        Settle();
        ExpectAtRestOn(Game);
        // Lifts the finger that two of the interruptions leave on the screen, so that the next
        // Begin starts with a new touch.
        Release();
        gestures->RemoveLocker(this);
    }
}

TEST_F(Swipes, LockersAreCountedAndHoldBackEveryJumpAndAJumpRefusesAnother) {
    gestures->AddLocker(this);
    // Two locks from the same owner and one release leave one lock, which must still hold back the
    // three jumps below.
    gestures->AddLocker(this);
    gestures->RemoveLocker(this);
    // A tab, a link such as a counter's, and the store's info bar.
    tabs->SetState(static_cast<int>(Shop));
    tabs->SetState(Shop, "counter");
    switcher->SetActivePart(Shop, "info_bar");
    ExpectAtRestOn(Game);

    gestures->RemoveLocker(this);
    tabs->SetState(static_cast<int>(Shop));
    // Asked for while the jump to Shop is under way, so it is refused and not kept for later: the
    // view comes to rest on Shop.
    tabs->SetState(static_cast<int>(Social));
    Settle();
    ExpectAtRestOn(Shop);
}

TEST_F(Swipes, TheStickyBarStaysAmongItsPartsAndLeavesWithThem) {
    const auto x = [this] { return LayoutTransform::Of(sticky->Object()).AnchoredPosition().x; };
    // Game to Spin stays among the bar's parts, so it does not move. Spin to Social carries it
    // away and hides its controls, and Social to Game brings it back to x = 0.
    for (const auto& [part, travels, shown] :
         {std::tuple{Spin, false, true}, std::tuple{Social, true, false}, std::tuple{Game, true, true}}) {
        tabs->SetState(part, "tap");
        // Fifteen frames in, the slide is still under way, which is when a bar that travels must
        // be away from its place.
        Step(15);
        EXPECT_EQ(x() != 0, travels) << EnumName(part);
        Settle();
        EXPECT_EQ(sticky->_controlRoot->ActiveSelf(), shown);
        EXPECT_EQ(x() == 0, shown);
    }
}

}  // namespace
