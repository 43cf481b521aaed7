/// The lobby's settings: sound, music, rules, tips, the boosters' side, the player's name and the challenges' terms.
#pragma once

#include "engine/time/Task.h"
#include "lobby/controllers/Names.h"
#include "ui/popups/GUIQueuePopup.h"

class Button;
class ChallengeTermsPopup;
class Image;
class InputField;
class Text;
namespace Ftue {
class FtueManager;
}

/// Any button, label or mark may be missing.
class SettingsPopup : public GUIQueuePopup {
public:
    static constexpr auto BOOSTER_LOCATION = "booster_location_left";

    Ref<Text> _buildVersionText;
    Ref<Button> _closeButton, _closeBigDisplayButton, _updateUserNameButton;
    Ref<Button> _musicToggleButton, _sfxToggleButton, _boosterToggleButton, _tosButton;
    Ref<Button> _menuTutorialButton, _minigameTutorialButton;
    Ref<InputField> _requestedUsernameInputField;
    /// Each shows while its switch is off; the boosters' while their side is the left.
    Ref<Image> _sfxOffImage, _musicOffImage, _menuTutorialOffImage, _minigameTutorialOffImage, _boosterOffImage;
    Ref<SceneObject> _usernameChangeSuccess, _usernameChangeFail;

    static bool IsMinigameTutorialEnabled();

    void OnCloseButtonClick();
    void OnUpdateUserNameButtonClick();
    void OnSfxToggleButtonClick();
    void OnMusicToggleButtonClick();
    void OnFtueButtonClick();
    void OnMinigameTutorialButtonClick();
    void OnTOSButtonClick();
    void OnBoosterToggleButtonClick();
    void ValidateInput(const std::string& text);

    using GUIQueuePopup::ShowPopup;
    void ShowPopup() override;
    bool IsAllowBackgroundClickClose() const override { return false; }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void OnHidden() override;

private:
    enum class NameState { Invalid, Valid, Accepted };

    static bool AreBoostersLeft();
    void ShowMarks();
    void SetNameState(NameState nameState);
    Task<> Rename();

    Ref<Lobby::Controller::UserController> _userController;
    Ref<ChallengeTermsPopup> _challengeTermsPopup;
    Ref<Ftue::FtueManager> _ftueManager;
    NameState _nameState = NameState::Invalid;
    bool _isSendInProgress = false;
};
