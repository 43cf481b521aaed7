/*
 * Lays a pointer and, for interactable tips, a button of the view's own over the control that a
 * tip highlights, and decides what a press leads to. The PopulateView methods check the tip's
 * type, run its opening events and let BasePopulateView place the graphics. A press goes through
 * OnPressed, which saves the tip's key, runs its events, posts the following tip if there is one
 * and disposes of the view. The graphics may hang under the tip instead of the view, so hiding and
 * destroying handle them separately.
 */
#include "lobby/screens/tips/CallToActionViews.h"

#include <typeinfo>

#include "app/wiring/MainEventHandler.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutTransform.h"
#include "lobby/screens/games/StartMinigameButton.h"
#include "lobby/screens/tips/FtueEvent.h"
#include "lobby/screens/tips/FtueManager.h"
#include "lobby/screens/tips/FtuePopup.h"

namespace Ftue {
namespace {

/// Gives `to` the size of `from` whatever its anchors.
void CopySize(SceneObject& to, SceneObject& from) {
    LayoutTransform& target = LayoutTransform::Of(to);
    const Vec2 size = LayoutTransform::Of(from).Size();
    target.SetSizeAlong(Horizontal, size.x);
    target.SetSizeAlong(Vertical, size.y);
}

}  // namespace

void CallToActionBaseView::OnCreate() {
    const auto bus = MainEventHandler::Instance();
    // Without the handler the view still works, but it does not react to toggled tips or opening
    // dialogs.
    if (!bus) return;
    _bus->push_back(bus->EventStream<ToggleAllFtueEvent>().Subscribe(
        [this](const std::shared_ptr<ToggleAllFtueEvent>& event) { Show(!event->FtueEventsDisabled()); }));
    _bus->push_back(bus->EventStream<FtuePopupDialogEvent>().Subscribe(
        [this](const std::shared_ptr<FtuePopupDialogEvent>& event) { Show(!event->IsOpening()); }));
}

void CallToActionBaseView::Show(bool shown) {
    Object().SetActive(shown);
    // The graphics ride with the tip, away from this object.
    if (_containerTransform) _containerTransform->SetActive(shown);
}

void CallToActionBaseView::BasePopulateView(SceneObject& target, CallToActionFtueEvent& tip) {
    *_tip = tip;
    if (_containerTransform) {
        SceneObject& container = *_containerTransform;
        // Parented to the target only for a while, so that the positions below are measured in the
        // target's space. The later SetParent keeps the world pose, so the graphics stay in place
        // under their final parent.
        container.SetParent(target, Keep::LocalPose);
        container.SetAsLastSibling();
        container.SetLocalScale(1);
        LayoutTransform& layout = LayoutTransform::Of(container);
        const Vec2 anchored = LayoutTransform::Of(target).AnchoredPosition();
        // Both calls write the same position, so the later one decides. For a target anchored at
        // (40, 10), a forced match ends at local (0, 0, 0); otherwise the container ends at
        // anchored (40, 10) inside the target, with the zero call settling its depth.
        if (tip.forcePositionMatch) {
            layout.SetAnchoredPosition(anchored);
            container.SetLocalPosition(Vec3(0));
        } else {
            container.SetLocalPosition(Vec3(0));
            layout.SetAnchoredPosition(anchored);
        }
        // A tip that has not opened itself, such as one that a dialog points at, has no place to carry the pointer.
        container.SetParent(Ref<SceneObject>(tip.Object().ActiveInHierarchy() ? tip.Object() : Object()),
                            Keep::WorldPose);
    }
    if (_pointerTransform) {
        SceneObject& pointer = *_pointerTransform;
        if (tip.pointerDirection == CallToActionFtueEvent::PointerDirection::Up) {
            pointer.SetLocalRotation(Euler(0, 0, 180));
        } else {
            // Moves the pointer to the other side of the control: a local y of -60 becomes 60. The
            // flip is relative to the present position, so a second call on the same view would
            // undo it.
            const Vec3 position = pointer.LocalPosition();
            pointer.SetLocalPosition({position.x, -position.y, position.z});
            pointer.SetLocalRotation(Euler(0, 0, 0));
        }
    }
}

void CallToActionBaseView::Dispose() {
    // The container may sit under the tip's object, where destroying this view's object would not
    // reach it.
    if (_containerTransform) Destroy(*_containerTransform);
    Destroy(Object());
}

bool CallToActionHighlightOnlyView::PopulateView(CallToActionFtueEvent& tip) {
    if (!dynamic_cast<CallToActionHighlightOnlyFtueEvent*>(&tip)) {
        Log::Error("CALL TO ACTION: DATA TYPE DOES NOT MATCH! RETURNING!");
        return false;
    }
    tip.AdditionalCustomOpeningEvents();
    // A tip without a highlighted item still counts as populated, but BasePopulateView, which also
    // stores the tip, is then not run.
    if (tip.highlightedItem) BasePopulateView(*tip.highlightedItem, tip);
    return true;
}

bool CallToActionInteractableView::PopulateView(CallToActionFtueEvent& tip) {
    return SetUpInteractable(tip, "CALL TO ACTION INTERACTABLE VIEW: DATA TYPE DOES NOT MATCH! RETURNING!");
}

// Shared with the minigame view, which passes its own error text. The highlighted item is the
// reference to cover, or else the tip's own button.
bool CallToActionInteractableView::SetUpInteractable(CallToActionFtueEvent& tip, const char* error) {
    auto* interactable = dynamic_cast<CallToActionInteractableFtueEvent*>(&tip);
    if (!interactable) {
        Log::Error("{}", error);
        return false;
    }
    tip.AdditionalCustomOpeningEvents();
    const Ref<SceneObject> reference =
        tip.highlightedItem ? tip.highlightedItem
                            : (interactable->ctaButton ? Ref(interactable->ctaButton->Object()) : Ref<SceneObject>());
    if (!reference) {
        // Such as a pointer at the first game while the schedule is empty.
        Dispose();
        // False can mean that the view is already disposed of, as here, or still alive after a
        // type mismatch, so a caller should stop using it either way.
        return false;
    }
    BasePopulateView(*reference, tip);
    if (_ctaButton) {
        SceneObject& button = _ctaButton->Object();
        button.SetRotation(reference->Rotation());
        button.SetLocalScale(reference->LocalScale());
        CopySize(button, *reference);
        if (tip.forceChildPositionMatch) {
            // The button visits the reference's parent space and then returns home with its world
            // pose. Anchors and pivot are copied first because the anchored position is measured
            // from them. The zero local position then puts pivot on pivot, and with equal sizes
            // the two rectangles coincide.
            const Ref<SceneObject> home = button.Parent();
            button.SetParent(reference, Keep::WorldPose);
            LayoutTransform& layout = LayoutTransform::Of(button);
            const LayoutTransform& source = LayoutTransform::Of(*reference);
            layout.SetAnchors(source.AnchorMin(), source.AnchorMax());
            layout.SetPivot(source.Pivot());
            layout.SetAnchoredPosition(source.AnchoredPosition());
            button.SetLocalPosition(Vec3(0));
            button.SetParent(home, Keep::WorldPose);
        }
    }
    if (_ctaButton) *_click = _ctaButton->onClick.Subscribe([this] { OnPressed(); });
    return true;
}

void CallToActionInteractableView::OnPressed() {
    const Ref<CallToActionInteractableFtueEvent> tip = Tip().As<CallToActionInteractableFtueEvent>();
    // With no tip of this type left there is no key to save and nothing to run, so the view just
    // closes.
    if (!tip) return Dispose();
    if (tip->nextFtueEventOnClose) {
        ChainedHandler(*tip);
    } else {
        PlainHandler(*tip);
    }
}

void CallToActionInteractableView::ChainedHandler(CallToActionInteractableFtueEvent& tip) {
    FtueManager::SaveFtueData(tip.key, false);
    const Ref<Button> control = tip.ctaButton;
    // The closure holds the button reference itself, not the tip, because it may run long after
    // this view and tip are done. It tests the reference again since the button may be gone by
    // then.
    const std::function<void()> click = control ? std::function<void()>([control] {
        if (control) control->onClick.Invoke();
    })
                                                : std::function<void()>();
    FtueEvent& next = *tip.nextFtueEventOnClose;
    // typeid asks for the exact type, unlike the dynamic_cast used elsewhere, so a subclass of
    // either tip lands in the error branch, where the control's click is not invoked.
    if (typeid(next) == typeid(DialogFtueEvent)) {
        // The control's own click waits for the dialog's action.
        if (click) *static_cast<DialogFtueEvent&>(next).clickEvent = click;
        // Posted after clickEvent is set, so the dialog has its action from the start.
        next.Post();
    } else if (typeid(next) == typeid(CallToActionInteractableFtueEvent)) {
        // With no dialog to wait for, the control's click runs at once, before the next tip is
        // posted.
        if (click) click();
        next.onViewClickAdditionalEvents.Invoke();
        next.Post();
    } else {
        Log::Error("INVALID TYPE");
    }
    tip.onViewClickAdditionalEvents.Invoke();
    Dispose();
}

// Unlike ChainedHandler, this does not invoke the control's onClick; what a press does here comes
// from the tip's own events.
void CallToActionInteractableView::PlainHandler(CallToActionInteractableFtueEvent& tip) {
    FtueManager::SaveFtueData(tip.key, false);
    tip.onViewClickAdditionalEvents.Invoke();
    Dispose();
}

void CallToActionInteractableView::Dispose() {
    // Also reached from SetUpInteractable before any click was subscribed, so it has to work on an
    // empty subscription.
    _click->Dispose();
    CallToActionBaseView::Dispose();
}

bool CallToActionMinigameButtonInteractableView::PopulateView(CallToActionFtueEvent& tip) {
    constexpr auto error = "CALL TO ACTION MINIGAME INTERACTABLE VIEW: DATA TYPE DOES NOT MATCH! RETURNING!";
    // Must return at once, since the view may have been disposed of inside the call.
    if (!SetUpInteractable(tip, error)) return false;
    auto* minigame = dynamic_cast<CallToActionMinigameButtonInteractableFtueEvent*>(&tip);
    // A plain interactable tip passes SetUpInteractable and is turned down only here, with the
    // view already placed.
    if (!minigame) {
        Log::Error("{}", error);
        return false;
    }
    if (_overlayCtaButton && minigame->startMinigameButton) {
        SceneObject& overlay = _overlayCtaButton->Object();
        SceneObject& tile = minigame->startMinigameButton->Object();
        CopySize(overlay, tile);
        const LayoutTransform& tileLayout = LayoutTransform::Of(tile);
        // Moves the overlay to the middle of the tile's rectangle, wherever the tile's pivot is. A
        // 200 by 100 tile with its pivot in the lower left corner has its local centre at (100,
        // 50); the final 1 makes the matrix apply its translation too.
        overlay.SetPosition(tile.LocalToWorld() * Vec4(tileLayout.LocalRect().Center(), 0, 1));
        *_overlayClick = _overlayCtaButton->onClick.Subscribe([this] { OnPressed(); });
    }
    return true;
}

// Drops the overlay's subscription before the base versions release the other click and destroy
// the objects.
void CallToActionMinigameButtonInteractableView::Dispose() {
    _overlayClick->Dispose();
    CallToActionInteractableView::Dispose();
}

}  // namespace Ftue
