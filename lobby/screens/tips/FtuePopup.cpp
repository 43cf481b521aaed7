#include "lobby/screens/tips/FtuePopup.h"

#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "engine/reactive/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/screens/tips/CallToActionHighlightOnlyView.h"
#include "lobby/screens/tips/FtueEvent.h"
#include "lobby/screens/tips/FtueManager.h"

namespace Ftue {

void FtuePopup::PopulateView(DialogFtueEvent& dialog) {
    _dialog = dialog;
    *_turnedOffTipsButtonClicked = false;
    ToggleEventIsOpening(true);
    FtueManager::SaveFtueData(dialog.key, false);
    dialog.AdditionalCustomOpeningEvents();
    if (_actionButton) *_actionClick = _actionButton->onClick.Subscribe([this] { OnActionButton(); });
    if (_turnOffTipsButton) {
        *_turnOffClick = _turnOffTipsButton->onClick.Subscribe([this] {
            OnHideAllTips();
            OnActionButton();
        });
    }
    if (_callToActionHighlightTemplate && _callToActionParentContainer) {
        for (const auto& tip : dialog.callToActionData) {
            if (!tip || !tip->highlightedItem) continue;
            SceneObject& made = Instantiate(_callToActionHighlightTemplate->Object(), _callToActionParentContainer);
            made.SetActive(true);
            const Ref<CallToActionHighlightOnlyView> view = made.GetComponent<CallToActionHighlightOnlyView>();
            view->PopulateView(*tip);
            _callToActionList->push_back(view);
        }
    }
    const auto show = [](const Ref<Text>& label, const std::string& key) {
        if (label && !key.empty()) label->SetText(TextProvider::Translate(key));
    };
    show(_actionButtonText, dialog.buttonTextKey);
    show(_titleText, dialog.titleTextKey);
    show(_dialogText, dialog.key);
    ShowPopup();
}

void FtuePopup::OnActionButton() {
    if (_actionButton) _actionButton->interactable = false;
    const Ref<DialogFtueEvent> dialog = _dialog;
    if (dialog) {
        // The tip's own action follows a little after the press.
        *_actionTimer = After(dialog->delayClickActionButtonDelay, Clock::Real).Subscribe([dialog] {
            if (dialog) dialog->onViewClickAdditionalEvents.Invoke();
        });
        if (dialog->nextFtueEventOnClose) dialog->nextFtueEventOnClose->Display();
        dialog->OnHideFtue();
    }
    HidePopup();
}

void FtuePopup::OnHideAllTips() {
    *_turnedOffTipsButtonClicked = true;
    if (_ftueManager) _ftueManager->ToggleFtueDisabled(true, true, true);
}

void FtuePopup::ShowPopup(float delay) {
    if (_actionButton) _actionButton->interactable = true;
    if (_raycastBlocker) _raycastBlocker->SetActive(true);
    GUIPopup::ShowPopup(delay);
}

void FtuePopup::HidePopup() {
    if (!*_turnedOffTipsButtonClicked) {
        *_reenableTimer = After(_reenableCTAViewsAfterClosingDuration, Clock::Real).Subscribe([this] {
            ToggleEventIsOpening(false);
        });
    }
    _actionClick->Dispose();
    _turnOffClick->Dispose();
    for (const auto& view : std::exchange(*_callToActionList, {})) {
        if (view) view->Dispose();
    }
    GUIPopup::HidePopup();
    if (_raycastBlocker) _raycastBlocker->SetActive(false);
}

void FtuePopup::ToggleEventIsOpening(bool opening) {
    *_isOpened = opening;
    FtuePopupDialogEvent event;
    event.opening = opening;
    MainEventHandler::AddToEventStream(event);
}

void FtuePopup::OnAwake() {
    GUIPopup::OnAwake();
    if (_raycastBlocker) _raycastBlocker->SetActive(false);
}

void FtuePopup::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _ftueManager = container.GetService<FtueManager>();
}

}  // namespace Ftue
