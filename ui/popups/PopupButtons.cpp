/*
 * Passes clicks to the UI manager, which the two click handlers fetch from the container.
 * BackButton can do without one and then hides the popup around it.
 */
#include "ui/popups/PopupButtons.h"

#include "engine/ui/Graphic.h"

void BackButton::OnClick() {
    // UIManager disables this component on fades whose popup must not close by a background click.
    if (!Enabled()) return;
    if (_uiManager) {
        _uiManager->Back({}, closeSource);
    } else if (const auto popup = Object().GetComponentInParent<GUIPopup>()) {
        popup->HidePopup();
    }
}

void BackButton::OnCloseAllClick() {
    if (Enabled() && _uiManager) _uiManager->CloseAll();
}

void BackButton::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _uiManager = container.GetService<UIManager>();
}

void ShowPopupButton::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _uiManager = container.GetService<UIManager>();
}

void GUITouchBlockSwitcher::SetRaycast(bool catchesTouches) {
    if (const auto graphic = GetComponent<Graphic>()) graphic->raycastTarget = catchesTouches;
}
