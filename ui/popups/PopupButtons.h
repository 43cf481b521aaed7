/// Click handlers that scenes bind to buttons to open and close popups.
#pragma once

#include <string>

#include "ui/popups/UIManager.h"

/// Does nothing while it is disabled.
class BackButton : public Component, public IDependency {
public:
    std::string closeSource = CloseSource::BackButton;

    /// Closes the top of the stack; in a scene without a stack, the popup that the button is in.
    void OnClick();
    void OnCloseAllClick();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<UIManager> _uiManager;
};

class ShowPopupButton : public Component, public IDependency {
public:
    std::string popupTypeName;

    void OnShowOverlayClick() { _uiManager->ShowPopupOverlay(popupTypeName); }
    void OnShowInsteadClick() { _uiManager->ShowPopupInstead(popupTypeName); }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<UIManager> _uiManager;
};

/// Switches whether the graphic on its object catches touches.
class GUITouchBlockSwitcher : public Component {
public:
    void DisableRaycast() { SetRaycast(false); }
    void EnableRaycast() { SetRaycast(true); }

private:
    void SetRaycast(bool catchesTouches);
};
