#include "lobby/competition/challenges/ChallengeWinnerRewardPopup.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/text/StringHelper.h"
#include "app/text/TextProvider.h"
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
        field->onValueChanged.Subscribe(check).AddTo(lifetime);
    }
    if (_sendButton) _sendButton->onClick.Subscribe([this] { OnSendClick(); }).AddTo(lifetime);
    CheckData();
}

void ChallengeWinnerRewardPopup::ShowPopup(std::shared_ptr<PopupArgs> popupArgs) {
    GUIQueuePopup::ShowPopup(popupArgs);
    HideSpinWheel();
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

void ChallengeWinnerRewardPopup::CheckData() {
    const std::string mail = TextOf(_mailField);
    const std::string confirmation = TextOf(_confirmMailField);
    const bool isMailValid = StringHelper::IsValidEmail(mail);
    const bool ok = isMailValid && StringHelper::IsValidEmail(confirmation) && mail == confirmation;

    Show(_mailFailIndicator, !isMailValid && !mail.empty());
    Show(_mailSuccessIndicator, isMailValid);
    Show(_confirmFailIndicator, !ok && !confirmation.empty());
    Show(_confirmSuccessIndicator, ok && !confirmation.empty());
    if (_sendButton) _sendButton->Object().SetActive(ok);
    Show(_fakeSendButton, !ok);
}

void ChallengeWinnerRewardPopup::OnSendClick() {
    // Only a winner's opening knows which prize the address is for.
    if (!_castedArgs || !_challengesController) return;
    _challengesController->SubmitEmail(TextOf(_mailField), _castedArgs->Type);
    if (_uiManager) _uiManager->Back({}, CloseSource::Procedural);
}

void ChallengeWinnerRewardPopup::OnHidden() {
    GUIQueuePopup::OnHidden();
    GiveSpinWheelBack();
}

std::string ChallengeWinnerRewardPopup::TextOf(const Ref<InputField>& field) { return field ? field->GetText() : ""; }

void ChallengeWinnerRewardPopup::Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
