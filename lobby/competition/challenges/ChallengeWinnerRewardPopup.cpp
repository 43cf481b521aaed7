/*
 * Checks two typed addresses against each other and submits the address for the prize of the won
 * challenge. Every edit runs CheckData, which sets all marks and buttons from the fields and from
 * _isSending. A click starts Send, which locks the button, waits for the answer and then closes
 * the popup or reports the failure. The challenge's type comes from the opening arguments, so
 * without those of a winner nothing is sent.
 */
#include "lobby/competition/challenges/ChallengeWinnerRewardPopup.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/StringHelper.h"
#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/UserController.h"
#include "ui/popups/UIManager.h"

using namespace Lobby::Controller;

void ChallengeWinnerRewardPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    GUIQueuePopup::DependencyInitialize(container, lifetime);
    _challengesController = container.GetService<ChallengesController>();
    _userController = container.GetService<UserController>();

    const auto check = [this](const std::string&) { CheckData(); };
    for (const Ref<InputField>& field : {_mailField, _confirmMailField}) {
        if (!field) continue;
        field->onEndEdit.Subscribe(check).AddTo(lifetime);
        // Checked while typing as well as at the end of an edit, so the marks don't lag behind the
        // text.
        field->onValueChanged.Subscribe(check).AddTo(lifetime);
    }
    if (_sendButton) _sendButton->onClick.Subscribe([this] { OnSendClick(); }).AddTo(lifetime);
    // Puts marks and buttons into a consistent state before the first edit.
    CheckData();
}

void ChallengeWinnerRewardPopup::ShowPopup(std::shared_ptr<PopupArgs> popupArgs) {
    GUIQueuePopup::ShowPopup(popupArgs);
    // Undone by GiveSpinWheelBack in OnHidden.
    HideSpinWheel();
    // The cast gives null for arguments of another kind, which also drops those of an earlier
    // opening. The base class has had its copy by now, so the pointer may be moved.
    _castedArgs = std::dynamic_pointer_cast<ChallengeWinnerRewardPopupArgs>(std::move(popupArgs));
    if (!_castedArgs) return;

    const std::string nickname = _userController ? TextProvider::GetNickname(_userController->User.Nickname().Value(),
                                                                             _userController->User.Id().Value())
                                                 : "";
    // The player chose the name, so no part of it is read as markup.
    if (_winnerText)
        _winnerText->SetText(TextProvider::GetChallengeWinnerText(RichText::Escape(nickname), _castedArgs->Type));
    if (_soundManager) _soundManager->PlaySound(SoundsEnum::tournament_win);
}

// An empty field gets no failure mark. With a valid address above and half of it typed below, the
// first field shows success, the second failure, and the look-alike button stays. The two must
// match exactly, including upper and lower case.
void ChallengeWinnerRewardPopup::CheckData() {
    const std::string mail = TextOf(_mailField);
    const std::string confirmation = TextOf(_confirmMailField);
    const bool isMailValid = StringHelper::IsValidEmail(mail);
    const bool ok = isMailValid && StringHelper::IsValidEmail(confirmation) && mail == confirmation;

    Show(_mailFailIndicator, !isMailValid && !mail.empty());
    Show(_mailSuccessIndicator, isMailValid);
    Show(_confirmFailIndicator, !ok && !confirmation.empty());
    Show(_confirmSuccessIndicator, ok && !confirmation.empty());
    // While an address is on its way, the look-alike stands in, so that it goes once.
    const bool canSend = ok && !_isSending;
    if (_sendButton) _sendButton->Object().SetActive(canSend);
    Show(_fakeSendButton, !canSend);
}

void ChallengeWinnerRewardPopup::OnSendClick() {
    // Only a winner's opening knows which prize the address is for.
    if (!_castedArgs || !_challengesController || _isSending) return;
    Send(TextOf(_mailField), _castedArgs->Type);
}

// Both strings are taken by value, so the coroutine keeps its own copies while it waits, whatever
// happens to the fields or the arguments.
Task<> ChallengeWinnerRewardPopup::Send(std::string email, std::string type) {
    _isSending = true;
    // Run after the flag is set, so that the send button disappears before the request starts.
    CheckData();
    bool stored = false;
    try {
        // Stays false if the wait is cancelled, so that case ends in the same message as a
        // refusal.
        stored = co_await _challengesController->SubmitEmail(std::move(email), std::move(type));
    } catch (const Cancelled&) {
        // The request was given up, and the prize still waits.
    }
    // Placed after the catch, so a cancelled request unlocks the button too.
    _isSending = false;
    CheckData();
    if (!stored) {
        // The popup stays, with the address as typed, for another try.
        MessageEvent message;
        message.text = TextProvider::Translate(LocalizationKeys::Error_WinnerMailFailed);
        message.buttonLabels = {TextProvider::Translate(LocalizationKeys::Button_OK)};
        MainEventHandler::AddToEventStream(std::move(message));
    } else if (_uiManager && State().Value() == PopupState::Appeared) {
        // Not if the player has closed it meanwhile, when the top of the stack would be another popup.
        _uiManager->Back({}, CloseSource::Procedural);
    }
}

void ChallengeWinnerRewardPopup::OnHidden() {
    GUIQueuePopup::OnHidden();
    GiveSpinWheelBack();
}

std::string ChallengeWinnerRewardPopup::TextOf(const Ref<InputField>& field) { return field ? field->GetText() : ""; }

void ChallengeWinnerRewardPopup::Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
