/*
 * Turns clicks on the settings screen into changes kept elsewhere: in the stored settings, the
 * sound manager and the controllers. A switch's handler flips the state at its owner and then
 * calls ShowMarks, which reads the states afresh, so that the marks follow them. The name runs
 * through _nameState instead: editing makes it Invalid or Valid, and Rename turns the answer to
 * its request into Accepted or Invalid. While that request runs, _isSendInProgress holds off both
 * a second one and the close buttons.
 */
#include "lobby/screens/settings/SettingsPopup.h"

#include "app/BuildInfo.h"
#include "app/audio/SoundManager.h"
#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/competition/challenges/ChallengeTermsPopup.h"
#include "lobby/controllers/MinigameRulesSwitch.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/tips/FtueManager.h"
#include "ui/popups/UIManager.h"

namespace {

void ShowMark(const Ref<Image>& mark, bool shown) {
    if (mark) mark->Object().SetActive(shown);
}

}  // namespace

bool SettingsPopup::IsMinigameTutorialEnabled() { return MinigameRulesSwitch::IsMinigameTutorialEnabled(); }

void SettingsPopup::OnCloseButtonClick() {
    // Not while a new name is on its way: its answer lands on the marks. A server that keeps it ends it at the
    // request's time-out, and the screen says meanwhile that the game waits.
    if (!_isSendInProgress) _uiManager->Back({}, CloseSource::Procedural);
}

// Accepted passes as well as Valid. A refusal leaves Invalid behind, so the name cannot be sent
// again until the field's events validate it anew.
void SettingsPopup::OnUpdateUserNameButtonClick() {
    if (!_isSendInProgress && _nameState != NameState::Invalid) Rename();
}

void SettingsPopup::OnSfxToggleButtonClick() {
    StoredSettings::SetInt(SoundManager::SoundMuteStateKey, _soundManager->MuteSoundsSwitch());
    ShowMarks();
}

void SettingsPopup::OnMusicToggleButtonClick() {
    StoredSettings::SetInt(SoundManager::MusicMuteStateKey, _soundManager->MuteMusicSwitch());
    ShowMarks();
}

void SettingsPopup::OnFtueButtonClick() {
    // The first argument is the new disabled state: tips that are on pass true and go off, tips
    // that are off pass false and come on.
    if (_ftueManager) _ftueManager->ToggleFtueDisabled(_ftueManager->IsFtueEnabled(), true, true);
    ShowMarks();
}

void SettingsPopup::OnMinigameTutorialButtonClick() {
    MinigameRulesSwitch::Toggle();
    ShowMarks();
}

void SettingsPopup::OnTOSButtonClick() {
    if (_challengeTermsPopup) _challengeTermsPopup->ShowPopup();
}

void SettingsPopup::OnBoosterToggleButtonClick() {
    // 1 stands for the left side and 0 for the other. With nothing stored the side reads as left,
    // so the first click writes 0.
    StoredSettings::SetInt(BOOSTER_LOCATION, !AreBoostersLeft());
    ShowMarks();
}

// Runs on changes and at the end of editing: "AlBo" is Valid, "Al Bo" and an empty text are
// Invalid. An edit after a rename also takes the success sign away.
void SettingsPopup::ValidateInput(const std::string& text) {
    SetNameState(text.empty() || Strings::Contains(text, " ") ? NameState::Invalid : NameState::Valid);
}

void SettingsPopup::ShowPopup() {
    SetNameState(NameState::Invalid);
    if (_requestedUsernameInputField) _requestedUsernameInputField->SetText("");
    HideSpinWheel();
    // Must come before ShowMarks, which reads the minigame switch.
    MinigameRulesSwitch::Load();
    ShowMarks();
    GUIQueuePopup::ShowPopup();
}

void SettingsPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    GUIQueuePopup::DependencyInitialize(container, lifetime);
    _userController = container.GetService<Lobby::Controller::UserController>();
    _challengeTermsPopup = container.GetService<ChallengeTermsPopup>();
    _ftueManager = container.GetService<Ftue::FtueManager>();
    if (_buildVersionText) _buildVersionText->SetText(BuildVersionInfo::GetFormatedBuildVersionString());

    // The handler is captured by value because wire's parameters are gone by the time of a click.
    // The subscription is tied to the lifetime because the lambda holds a bare this.
    const auto wire = [&](const Ref<Button>& button, void (SettingsPopup::*handler)()) {
        if (button) button->onClick.Subscribe([this, handler] { (this->*handler)(); }).AddTo(lifetime);
    };
    wire(_closeButton, &SettingsPopup::OnCloseButtonClick);
    wire(_closeBigDisplayButton, &SettingsPopup::OnCloseButtonClick);
    wire(_updateUserNameButton, &SettingsPopup::OnUpdateUserNameButtonClick);
    wire(_sfxToggleButton, &SettingsPopup::OnSfxToggleButtonClick);
    wire(_musicToggleButton, &SettingsPopup::OnMusicToggleButtonClick);
    wire(_menuTutorialButton, &SettingsPopup::OnFtueButtonClick);
    wire(_minigameTutorialButton, &SettingsPopup::OnMinigameTutorialButtonClick);
    wire(_tosButton, &SettingsPopup::OnTOSButtonClick);
    wire(_boosterToggleButton, &SettingsPopup::OnBoosterToggleButtonClick);

    // Without the field nothing wired here makes the name Valid, so the rename button does not
    // reach Rename, which reads the field unchecked.
    if (!_requestedUsernameInputField) return;
    const auto validate = [this](const std::string& text) { ValidateInput(text); };
    _requestedUsernameInputField->onEndEdit.Subscribe(validate).AddTo(lifetime);
    _requestedUsernameInputField->onValueChanged.Subscribe(validate).AddTo(lifetime);
}

void SettingsPopup::OnHidden() {
    GiveSpinWheelBack();
    GUIQueuePopup::OnHidden();
}

bool SettingsPopup::AreBoostersLeft() { return StoredSettings::GetInt(BOOSTER_LOCATION, 1) == 1; }

void SettingsPopup::ShowMarks() {
    ShowMark(_sfxOffImage, _soundManager->IsSoundMutedMuted());
    ShowMark(_musicOffImage, _soundManager->IsMusicMutedMuted());
    ShowMark(_menuTutorialOffImage, !_ftueManager || !_ftueManager->IsFtueEnabled());
    ShowMark(_minigameTutorialOffImage, !IsMinigameTutorialEnabled());
    ShowMark(_boosterOffImage, AreBoostersLeft());
}

// Valid hides both signs: the name may be sent, but no answer has come yet.
void SettingsPopup::SetNameState(NameState nameState) {
    _nameState = nameState;
    if (_usernameChangeFail) _usernameChangeFail->SetActive(nameState == NameState::Invalid);
    if (_usernameChangeSuccess) _usernameChangeSuccess->SetActive(nameState == NameState::Accepted);
}

Task<> SettingsPopup::Rename() {
    _isSendInProgress = true;
    bool accepted = false;
    try {
        accepted = co_await _userController->Rename(_requestedUsernameInputField->GetText());
    } catch (const Cancelled&) {
        // The request was given up. That is a refusal, or the popup could never be closed.
    }
    SetNameState(accepted ? NameState::Accepted : NameState::Invalid);
    _isSendInProgress = false;
}
