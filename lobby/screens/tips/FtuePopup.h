/// The dialog of a first-time tip: a title, a text, a button that takes the tip's action, and one that ends all tips.
#pragma once

#include "app/wiring/Dependency.h"
#include "app/wiring/IMainEvent.h"
#include "ui/popups/GUIPopup.h"

class Button;
class Text;

namespace Ftue {

class CallToActionHighlightOnlyView;
class DialogFtueEvent;
class FtueManager;

/// Posted when the dialog opens, and a while after it closes: the pointers of other tips stand back meanwhile.
struct FtuePopupDialogEvent : IMainEvent {
    bool opening = false;
    bool IsOpening() const { return opening; }
};

class FtuePopup : public GUIPopup, public IDependency {
public:
    Ref<Button> _actionButton, _turnOffTipsButton;
    Ref<Text> _actionButtonText, _titleText, _dialogText;
    Ref<SceneObject> _raycastBlocker;
    Ref<CallToActionHighlightOnlyView> _callToActionHighlightTemplate;
    Ref<SceneObject> _callToActionParentContainer;
    float _reenableCTAViewsAfterClosingDuration = 1.5f;  ///< Real seconds.

    bool IsOpening() const { return *_isOpened; }
    Ref<DialogFtueEvent> Dialog() const { return _dialog; }
    const std::vector<Ref<CallToActionHighlightOnlyView>>& Highlights() const { return *_callToActionList; }

    void PopulateView(DialogFtueEvent& dialog);
    void OnActionButton();
    void OnHideAllTips();

    using GUIPopup::ShowPopup;
    void ShowPopup(float delay) override;
    void HidePopup() override;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void OnAwake() override;

private:
    void ToggleEventIsOpening(bool opening);

    Ref<FtueManager> _ftueManager;
    Ref<DialogFtueEvent> _dialog;
    Transient<bool> _isOpened, _turnedOffTipsButtonClicked;
    Transient<std::vector<Ref<CallToActionHighlightOnlyView>>> _callToActionList;
    Transient<Subscription> _actionClick, _turnOffClick, _actionTimer, _reenableTimer;
};

}  // namespace Ftue
