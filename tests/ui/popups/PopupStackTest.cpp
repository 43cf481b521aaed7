/*
 * Runs a UIManager on a small canvas and checks which popups and fades are on screen, which state
 * they report and how many swipe locks are held. The fixture puts Shop and Options on the canvas
 * in advance, while Gift exists only as a registered resource, so popups that stay in the scene
 * and popups that are loaded go through the same calls. Showing and closing take time, so a test
 * calls Settle before it reads the screen or sends the next request. Checks made without a Settle
 * look at the state in the middle of an operation on purpose.
 */
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicValues.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"
#include "ui/popups/PopupButtons.h"
#include "ui/tweens/LookTweens.h"
#include "ui/tweens/ShowHide.h"
#include "ui/widgets/CanvasRoot.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Shop and Gift add nothing to their base; they exist so that calls such as
// ShowPopupOverlay<Shop>() have distinct types to name.
class Shop : public GUIQueuePopup {};
class Gift : public GUIQueuePopup {};
class Options : public GUIQueuePopup {
public:
    // A click on this popup's fade must not close it; the first test clicks there and expects no
    // operation to start.
    bool IsAllowBackgroundClickClose() const override { return false; }
};

// Stands in for the gesture switcher and keeps the balance of locks added and removed. The owner
// pointer is ignored, so two adds by one owner count as two, and a lock released twice would drive
// the count below zero.
class SwipeLock : public Component, public ITypeProvider, public IPartsGestureSwitcher {
public:
    int lockers = 0;

    void AddLocker(const void*) override { ++lockers; }
    void RemoveLocker(const void*) override { --lockers; }
    TypeList GetTypes() const override { return Types<IPartsGestureSwitcher>(); }
};

// The popup sits on the outer object and the animation fades its Content child. Content is the
// root that ShowHide switches off after a hide, so the outer object's active flag does not tell
// whether the popup can be seen.
template <class Popup>
Popup& AddPopup(SceneObject& object) {
    SceneObject& content = object.AddChild("Content");
    auto& popup = object.AddComponent<Popup>();
    popup.showHideAnimation = ShowHide(object, content).Fade(content).Animation();
    return popup;
}

class PopupStackTest : public EngineTest {
protected:
    PopupStackTest() {
        // The key is the templatesFolder set below plus the popup's name. The factory runs when
        // the resource is asked for, so no Gift is on the canvas until a test shows one.
        Resources::Register<SceneObject>("Popups/Gift",
                                         [] { return &AddPopup<Gift>(CreateTemplate("Gift")).Object(); });
        Assemble([this] {
            SceneObject& canvas = CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<CanvasRoot>();
            swipes = canvas.AddComponent<SwipeLock>();
            stack = canvas.AddComponent<UIManager>();
            stack->templatesFolder = "Popups";
            stack->canvasTransform = canvas;
            stack->backgroundFadePrototype = AddFade(canvas);
            options = AddPopup<Options>(canvas.AddChild("Options"));
            shop = AddPopup<Shop>(canvas.AddChild("Shop"));
            // Wiring comes last, when the canvas, the manager with its settings and both scene
            // popups exist.
            container = WireScene();
        });
        container->Load();
        Settle();
    }

    static SceneObject& AddFade(SceneObject& canvas) {
        SceneObject& fade = canvas.AddChild("Fade");
        fade.AddComponent<Image>();
        fade.AddComponent<BackButton>();
        auto& dimming = fade.AddComponent<MBTweenColor>();
        dimming.startColor = Color::Clear;
        dimming.endColor = Color::Black;
        // Five seconds is longer than the two that pass before the first test expects a fully
        // black fade, so that check holds only if the copies run on another duration.
        dimming.duration = 5;
        return fade;
    }

    void Settle() { StepSeconds(1); }

    /// The fades and the shown popups, from back to front.
    std::vector<std::string> OnScreen() const {
        std::vector<std::string> names;
        for (const auto& child : stack->Object().Children()) {
            const auto popup = child->GetComponent<GUIPopup>();
            // A popup is asked whether it is visible, other children count by their active flag.
            // The fade prototype is a child too, so the tests that expect an empty screen also
            // need it to be switched off.
            if (popup ? popup->IsVisible() : child->ActiveSelf()) names.push_back(child->Name());
        }
        return names;
    }

    Ref<DependancyContainer> container;
    Ref<UIManager> stack;
    Ref<SwipeLock> swipes;
    Ref<Shop> shop;
    Ref<Options> options;
};

TEST_F(PopupStackTest, OverlaysStackOverTheirFadesAndARequestDuringAShowIsDropped) {
    stack->ShowPopupOverlay<Shop>();
    // Sent in the same frame as the Shop request, while the Shop is still appearing. Gift is not
    // queued for later: it is absent from the screen list further down.
    stack->ShowPopupOverlay<Gift>();
    EXPECT_EQ(shop->State().Value(), PopupState::Appearing);
    // The stack is still empty while the first popup appears, so State, not the stack, tells that
    // something is opening.
    EXPECT_TRUE(stack->PopupStack().empty());
    Settle();
    EXPECT_EQ(shop->State().Value(), PopupState::Appeared);
    // The second argument leaves this popup's fade clear; the Shop, shown without it, gets a black
    // one. The swipe lock is taken either way, hence two lockers.
    stack->ShowPopupOverlay<Options>({}, true);
    Settle();
    // Options was added to the canvas before Shop, so this order also proves that opening a popup
    // moves it in front of the others, with its own fade directly behind it.
    EXPECT_THAT(OnScreen(), ElementsAre("ShopPauseFade", "Shop", "OptionsPauseFade", "Options"));
    EXPECT_EQ(FindObject("ShopPauseFade")->GetComponent<Image>()->GetColor(), Color::Black);
    EXPECT_EQ(FindObject("OptionsPauseFade")->GetComponent<Image>()->GetColor(), Color::Clear);
    EXPECT_EQ(swipes->lockers, 2);

    // Checked without a Settle, because a close set off by the click would show at once as a
    // pending operation. The same click on the Shop's fade, further down, does close the Shop.
    FindObject("OptionsPauseFade")->GetComponent<BackButton>()->OnClick();
    EXPECT_FALSE(stack->IsAsyncOperationExists());
    stack->Back();
    Settle();
    FindObject("ShopPauseFade")->GetComponent<BackButton>()->OnClick();
    Settle();
    EXPECT_THAT(OnScreen(), IsEmpty());
    EXPECT_EQ(swipes->lockers, 0);
}

TEST_F(PopupStackTest, BackRestoresAPopupThatWasOnlyHiddenAndDestroysALoadedOne) {
    // Taken before anything is shown. Gift is loaded twice below, so the count matches at the end
    // only if both copies and the fades made along the way are destroyed, while the Shop is merely
    // hidden.
    const int objects = Scenes::ObjectCount();
    stack->ShowPopupOverlay<Shop>();
    Settle();
    // The Shop and its fade leave the screen but stay known to the manager, so Back can bring both
    // of them back.
    stack->ShowPopupInstead<Gift>();
    Settle();
    EXPECT_THAT(OnScreen(), ElementsAre("GiftPauseFade", "Gift"));

    bool completed = false;
    stack->Back([&] { completed = true; });
    Settle();
    EXPECT_TRUE(completed);
    EXPECT_THAT(OnScreen(), ElementsAre("ShopPauseFade", "Shop"));

    stack->ShowPopupInstead<Gift>();
    Settle();
    stack->CloseAll();
    // CloseAll empties the stack at once; the objects themselves are gone only after the Settle
    // that follows.
    EXPECT_TRUE(stack->PopupStack().empty());
    Settle();
    EXPECT_EQ(Scenes::ObjectCount(), objects);
}

TEST_F(PopupStackTest, RefusalsLeaveTheStackUsable) {
    // A name without a resource gives one error that contains the name, and the manager must still
    // accept the next request.
    stack->ShowPopupOverlay("Nothing");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nothing")));
    shop->needCloseConfirmation = true;
    stack->ShowPopupOverlay<Shop>();
    Settle();
    // With needCloseConfirmation set, Back neither closes the popup nor calls its callback; the
    // callback fails the test if it runs at all.
    stack->Back([] { ADD_FAILURE(); });
    Settle();
    EXPECT_THAT(OnScreen(), ElementsAre("ShopPauseFade", "Shop"));
    // Disposing the container clears the screen even of a popup that refuses Back.
    container->Dispose();
    Settle();
    EXPECT_THAT(OnScreen(), IsEmpty());
}

TEST_F(PopupStackTest, TheHoleZoomsInRealTimeAndThenCloses) {
    stack->ShowPopupOverlay<Shop>();
    Settle();
    const auto fade = FindObject("ShopPauseFade")->GetComponent<Image>()->GetMaterial();
    Time::SetScale(0);
    // With the time scale at 0 only real time can move the zoom. Half of the 0.5 seconds takes the
    // value from 100 to 150; after the end it is back at 0, not left at 200.
    stack->StartZoomFadeAnimation({}, 100, 200, true, 0.5f);
    StepSeconds(0.25);
    EXPECT_NEAR(fade->values.GetVector(GraphicValues::Hole).z, 150, 0.1);
    Settle();
    EXPECT_FLOAT_EQ(World::Use<Graphics>().globals.GetFloat("_TransparencyRadius"), 0.1f);
    EXPECT_EQ(fade->values.GetVector(GraphicValues::Hole).z, 0);
}

}  // namespace
