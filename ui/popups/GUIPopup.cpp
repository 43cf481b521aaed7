/*
 * Showing and hiding only start the animation and publish the state on the way; the animation's
 * events then lead to OnShown and OnHidden, which publish the final one. A popup without an
 * animation is never visible, and must not be shown or hidden.
 */
#include "ui/popups/GUIPopup.h"

bool GUIPopup::IsVisible() const {
    return showHideAnimation && (showHideAnimation->IsInEndState() || showHideAnimation->IsAnimationRunning());
}

void GUIPopup::ShowPopup(float delay) {
    showHideAnimation->SetEndState(delay);
    state.Set(PopupState::Appearing);
    for (const auto& tip : _dialogFtueEvents) {
        if (tip) tip->OnDisplayCheck();
    }
}

void GUIPopup::HidePopup() {
    showHideAnimation->SetBeginState(0);
    state.Set(PopupState::Hiding);
}

void GUIPopup::OnStart() {
    if (!showHideAnimation) return;
    _whenHidden = showHideAnimation->OnBeginStateSetEvent().Subscribe([this] { OnHidden(); });
    _whenShown = showHideAnimation->OnEndStateSetEvent().Subscribe([this] { OnShown(); });
}

void GUIPopup::OnAwake() {
    // Tips may sit in content that is switched off while the popup is hidden, so inactive objects
    // are searched too.
    _dialogFtueEvents = Object().GetComponentsInChildren<IDialogFtueEvent>(Include::Inactive);
    if (showHideAnimation) showHideAnimation->SetBeginStateImmediately();
}

void GUIPopup::OnOnDestroy() {
    _whenShown.Dispose();
    _whenHidden.Dispose();
}
