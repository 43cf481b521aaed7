#include "ui/popups/LoadingMessageBoxPopup.h"

#include "app/wiring/MessageEvents.h"
#include "engine/time/Timers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

Task<bool> LoadingMessageBoxPopup::ShowPopup(Ref<MessageBoxManager> manager, const MessageEvent& message) {
    if (!manager || (!message.blankText && message.text == text->GetText())) co_return false;
    text->SetText(message.text);
    if (spinnerImage) _spinnerStream = EveryFrame().Subscribe([this] { TurnSpinner(); });
    ShowPopup(0.0f);
    co_return true;
}

void LoadingMessageBoxPopup::HidePopup() {
    _spinnerStream.Dispose();
    text->SetText("");
    // A hide starts from the shown state, so a box that is not up would flash.
    if (State().Value() != PopupState::Hided) GUIPopup::HidePopup();
}

void LoadingMessageBoxPopup::TurnSpinner() {
    // In real time: a lost connection pauses the run behind the box.
    if (spinnerImage) spinnerImage->Object().Rotate({0, 0, -Time::UnscaledDelta() * spinnerRotationSpeed});
}
