/*
 * Adds to the plain popup what the stack needs: arguments, a close check, and a lock on the
 * lobby's swipe gesture. The lock is taken in ShowPopup and released in OnHidden, once the hiding
 * animation is over. The services come from DependencyInitialize, which must run before the first
 * showing for the lock to work.
 */
#include "ui/popups/GUIQueuePopup.h"

#include "app/audio/SoundManager.h"
#include "ui/popups/UIManager.h"

void GUIQueuePopup::ShowPopup() {
    ShowPopup(0.0f);
    // A confirmation counts for one showing only.
    _isCloseConfirmationShown = false;
    if (_partsGestureSwitcher) _partsGestureSwitcher->AddLocker(this);
}

void GUIQueuePopup::ShowPopup(std::shared_ptr<PopupArgs> popupArgs) {
    // Stored before the popup is shown, so that an override of ShowPopup can already read them.
    args = std::move(popupArgs);
    ShowPopup();
}

bool GUIQueuePopup::ProcessClosePopup(const std::string& closeSource) {
    CalculateIsCanClose(closeSource);
    return IsCanClose;
}

void GUIQueuePopup::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _uiManager = container.GetService<UIManager>();
    _soundManager = container.GetService<Audio::SoundManager>();
    _partsGestureSwitcher = container.GetService<IPartsGestureSwitcher>();
    _partsSwitcher = container.GetService<IPartsSwitcher>();
    if (_partsSwitcher) _spinWheelScreen = _partsSwitcher->GetSpinPart();
}

void GUIQueuePopup::CalculateIsCanClose(const std::string&) {
    // With confirmation needed, the answer is no until a subclass sets the flag, and yes after
    // that.
    IsCanClose = !needCloseConfirmation || _isCloseConfirmationShown;
}

void GUIQueuePopup::HideSpinWheel() {
    // The flag makes repeated calls count once: two calls here and one to GiveSpinWheelBack leave
    // the wheel shown.
    if (!_spinWheelScreen || _hidesSpinWheel) return;
    _hidesSpinWheel = true;
    _spinWheelScreen->ShowWheel(false);
}

void GUIQueuePopup::GiveSpinWheelBack() {
    if (!_hidesSpinWheel) return;
    _hidesSpinWheel = false;
    if (_spinWheelScreen) _spinWheelScreen->ShowWheel(true);
}

void GUIQueuePopup::OnHidden() {
    // Released before the base publishes the hidden state, so that whoever reacts to it finds this
    // popup's lock gone.
    if (_partsGestureSwitcher) _partsGestureSwitcher->RemoveLocker(this);
    GUIPopup::OnHidden();
}
