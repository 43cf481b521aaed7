// First-time tips without a server: the challenge tabs' tips, and pointers that lead on to the next tip.
#include "app/wiring/MainEventHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutTransform.h"
#include "lobby/screens/tips/CallToActionViews.h"
#include "lobby/screens/tips/ChallengeTabFtueEventContainer.h"
#include "lobby/screens/tips/FtueEvent.h"
#include "lobby/screens/tips/FtueManager.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ftue;
using Kind = FtueAnalyticsEvent::AnalyticsEvent;

// Builds a small scene with a page for tips and controls, and a manager that shows pointers made
// from a template. The tests read the outcome from the posted open events, the control's click
// count and the views under the manager.
class TipsTest : public EngineTest {
protected:
    TipsTest() {
        // Comes first because the event stream subscribed to below belongs to this instance.
        MainEventHandler::Initialize();
        Assemble([this] {
            SceneObject& root = CreateObject("Lobby");
            page = root.AddChild("Page");
            manager = root.AddChild("Tips").AddComponent<FtueManager>();
            manager->_ctaInteractableViewTemplate = PointerTemplate(root);
        });
        Step();
        manager->ToggleFtueDisabled(false, false, false);
        // The subscription is a field so that it lasts as long as the fixture; its callback writes
        // to posted.
        opened = MainEventHandler::Instance()->EventStream<FtueOpened>().Subscribe(
            [this](const std::shared_ptr<FtueOpened>& event) { posted.push_back(event->tip); });
    }

    // The arrow and the button both hang under the container, so moving the container takes them
    // along. The template itself is switched off, so it does not appear as a pointer.
    static Ref<CallToActionBaseView> PointerTemplate(SceneObject& root) {
        SceneObject& object = root.AddChild("Pointer");
        auto& view = object.AddComponent<CallToActionInteractableView>();
        view._containerTransform = object.AddChild("Container");
        view._pointerTransform = view._containerTransform->AddChild("Arrow");
        view._ctaButton = view._containerTransform->AddChild("Press").AddComponent<Button>();
        object.SetActive(false);
        return view;
    }

    template <class Tip>
    Tip& AddTip(const std::string& key) {
        auto& tip = page->AddChild(key).AddComponent<Tip>();
        tip.key = key;
        // Off, so that adding a tip to the active page does not open it and each test picks the
        // moment.
        tip._opensOnSelfActive = false;
        return tip;
    }

    /// The control that a pointer stands for, which counts its clicks.
    Button& Control() {
        auto& button = page->AddChild("Control").AddComponent<Button>();
        // An uncommon size, so that a pointer's button that matches it must have taken it from
        // this control.
        LayoutTransform::Of(button.Object()).SetSizeDelta({300, 120});
        button.onClick.AddListener([this] { ++controlClicks; });
        return button;
    }

    // Looks only below the manager, where the template is not, since that hangs beside it under
    // the root. A view without a tip is passed over, and null means that no pointer is in use.
    Ref<CallToActionInteractableView> Pointer() const {
        for (const auto& view : manager->Object().GetComponentsInChildren<CallToActionInteractableView>()) {
            if (view->Tip()) return view;
        }
        return nullptr;
    }

    Ref<SceneObject> page;
    Ref<FtueManager> manager;
    std::vector<Ref<FtueEvent>> posted;
    Subscription opened;
    int controlClicks = 0;
};

TEST_F(TipsTest, AChallengeTabNamesItsTipsAfterItsChallengeAndOpensThePointerForTheLongerOnes) {
    // Only "weekly" and "monthly" replace the scene's keys and open the pointer. "daily" keeps the
    // keys but has its own event kind, and the unknown "elite" keeps the keys and gets None.
    const struct {
        const char* type;
        const char* pointerKey;
        const char* dialogKey;
        const char* title;
        Kind kind;
        bool opens;
    } cases[] = {
        {"daily", "Scene_CTA", "Scene", "Scene_Title", Kind::First24HTabOpen, false},
        {"weekly", "FTUE_Weekly_Challenge_CTA", "FTUE_Weekly_Challenge", "FTUE_Weekly_Challenge_Title",
         Kind::First7DTabOpen, true},
        {"monthly", "FTUE_Monthly_Challenge_CTA", "FTUE_Monthly_Challenge", "FTUE_Monthly_Challenge_Title",
         Kind::First28DTabOpen, true},
        {"elite", "Scene_CTA", "Scene", "Scene_Title", Kind::None, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.type);
        auto& container = page->AddChild("Tab").AddComponent<ChallengeTabFtueEventContainer>();
        // Both tips start with the scene's keys, so a case that should not rename them can be told
        // from one that does.
        auto& pointer = AddTip<CallToActionInteractableFtueEvent>("Scene_CTA");
        auto& dialog = AddTip<DialogFtueEvent>("Scene");
        dialog.titleTextKey = "Scene_Title";
        container._challengeTabCtaEvent = pointer;
        container._challengeTabDialogEvent = dialog;
        // Dropped here so that the count below covers this case alone.
        posted.clear();

        container.InitChallengeTabFtueInfo(expected.type);
        EXPECT_EQ(pointer.key, expected.pointerKey);
        EXPECT_EQ(dialog.key, expected.dialogKey);
        EXPECT_EQ(dialog.titleTextKey, expected.title);
        EXPECT_EQ(dialog.ftueAnalyticsEvent, expected.kind);
        EXPECT_EQ(posted.size(), expected.opens ? 1u : 0u);
        EXPECT_EQ(pointer.Object().ActiveSelf(), expected.opens);
    }
}

TEST_F(TipsTest, APointerChainedToADialogLeavesTheControlsClickToTheDialog) {
    Button& control = Control();
    auto& pointer = AddTip<CallToActionInteractableFtueEvent>("Point");
    auto& dialog = AddTip<DialogFtueEvent>("Explain");
    pointer.ctaButton = control;
    // The kind of the next tip decides who clicks the control: a dialog is handed the click, as
    // here, while a further pointer has it done at once, as in the next test.
    pointer.nextFtueEventOnClose = dialog;
    int pointerActions = 0;
    pointer.onViewClickAdditionalEvents.AddListener([&] { ++pointerActions; });
    pointer.Display();
    const Ref<CallToActionInteractableView> view = Pointer();
    ASSERT_TRUE(view);
    // The pointer's button lies over the control, and its graphics ride with the tip.
    EXPECT_EQ(LayoutTransform::Of(view->_ctaButton->Object()).Size(), Vec2(300, 120));
    EXPECT_EQ(view->_containerTransform->Parent(), Ref(pointer.Object()));

    posted.clear();
    view->_ctaButton->onClick.Invoke();
    Step();
    EXPECT_EQ(controlClicks, 0) << "the dialog runs it after its own action";
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], Ref<FtueEvent>(dialog));
    // The dialog has received a click action. Calling it by hand takes the place of the dialog's
    // button and must reach the control exactly once.
    ASSERT_TRUE(*dialog.clickEvent);
    (*dialog.clickEvent)();
    EXPECT_EQ(controlClicks, 1);
    EXPECT_EQ(pointerActions, 1);
    // The reference turns false once its view is destroyed, so no pointer is left over the
    // control.
    EXPECT_FALSE(view) << "used up";
    // Clicking marked the tip as seen under its key, so it may not be shown again.
    EXPECT_FALSE(FtueManager::IsFtueDisplayable("Point"));
}

TEST_F(TipsTest, APointerThatLeadsToAnotherPointerClicksTheControlAtOnceAndOneWithoutANextTipNever) {
    Button& control = Control();
    auto& first = AddTip<CallToActionInteractableFtueEvent>("First");
    auto& second = AddTip<CallToActionInteractableFtueEvent>("Second");
    // Both pointers stand for the same control, so its single counter shows which of the two
    // clicks got through.
    first.ctaButton = second.ctaButton = control;
    first.nextFtueEventOnClose = second;
    int secondActions = 0;
    second.onViewClickAdditionalEvents.AddListener([&] { ++secondActions; });

    first.Display();
    Pointer()->_ctaButton->onClick.Invoke();
    Step();
    EXPECT_EQ(controlClicks, 1);
    // The second tip's actions already run when the first click leads to it, before its own
    // pointer is clicked. Its own click runs them again, which makes 2 below.
    EXPECT_EQ(secondActions, 1);
    const Ref<CallToActionInteractableView> next = Pointer();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Tip(), Ref<CallToActionFtueEvent>(second));

    next->_ctaButton->onClick.Invoke();
    Step();
    // Without a next tip the control is left alone, so the count stays at the 1 from the first
    // pointer.
    EXPECT_EQ(controlClicks, 1) << "a pointer at the end of a chain only marks itself seen";
    EXPECT_EQ(secondActions, 2);
    EXPECT_FALSE(Pointer());
    EXPECT_FALSE(FtueManager::IsFtueDisplayable("Second"));
}

TEST_F(TipsTest, APointerWithNothingToPointAtShowsNothing) {
    // No ctaButton is set, which is the one difference from the pointers above.
    AddTip<CallToActionInteractableFtueEvent>("Nowhere").Display();
    Step();
    // The template does not disturb this check, because it lies outside the manager's own object.
    EXPECT_TRUE(manager->Object().GetComponentsInChildren<CallToActionBaseView>().empty());
    // A tip that could not be shown keeps its chance to appear later.
    EXPECT_TRUE(FtueManager::IsFtueDisplayable("Nowhere")) << "not seen";
}

}  // namespace
