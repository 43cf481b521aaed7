/// A popup that the popup stack opens and closes. While it is shown, the lobby behind it cannot be swiped.
#pragma once

#include <memory>
#include <string>

#include "app/wiring/Dependency.h"
#include "ui/popups/GUIPopup.h"
#include "ui/popups/LobbyInterfaces.h"

class UIManager;
namespace Audio {
class SoundManager;
}

/// A popup casts the record that it is given to the kind it expects.
struct PopupArgs {
    virtual ~PopupArgs() = default;
};

/// Beside a popup: the seconds for which the stack waits before it dims the background.
class BackgroundFadeSettings : public Component {
public:
    float delay = 1;
};

class GUIQueuePopup : public GUIPopup, public IDependency, public ITypeProvider, public IDependencyStartable {
public:
    /// Refuses to close until `_isCloseConfirmationShown` is set.
    bool needCloseConfirmation = false;
    bool IsCanClose = false;  ///< The answer of the last close check.

    bool IsAnimationRunning() const { return showHideAnimation->IsAnimationRunning(); }
    bool IsInBeginState() const { return showHideAnimation->IsInBeginState(); }
    bool IsInEndState() const { return showHideAnimation->IsInEndState(); }
    bool NeedCloseConfirmation() const { return needCloseConfirmation; }

    using GUIPopup::ShowPopup;
    void ShowPopup() override;
    virtual void ShowPopup(std::shared_ptr<PopupArgs> popupArgs);

    /// Whether Back may close it now.
    bool ProcessClosePopup(const std::string& closeSource);
    virtual bool IsAllowBackgroundClickClose() const { return true; }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void DependancyStart() override {}
    void Dispose() override { state.Dispose(); }

protected:
    virtual void CalculateIsCanClose(const std::string& closeSource);
    void OnHidden() override;

    /// Hides the spin page's premium wheel while this popup is shown. The stack may show a popup again that is shown
    /// already, so it hides the wheel once however often it is shown, and the spin page can count the popups over it.
    void HideSpinWheel();
    /// Gives the spin page its wheel back, if this popup hid it.
    void GiveSpinWheelBack();

    std::shared_ptr<PopupArgs> args;
    Ref<UIManager> _uiManager;
    Ref<Audio::SoundManager> _soundManager;
    Ref<IPartsGestureSwitcher> _partsGestureSwitcher;
    Ref<IPartsSwitcher> _partsSwitcher;
    Ref<ISpinWheelScreen> _spinWheelScreen;
    bool _isCloseConfirmationShown = false;

private:
    bool _hidesSpinWheel = false;
};
