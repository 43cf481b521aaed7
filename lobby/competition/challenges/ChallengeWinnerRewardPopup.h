/// Congratulates the winner of a challenge and asks for an e-mail address, typed twice, to which the prize is sent.
/// The send button shows only once both fields hold the same valid address; until then a look-alike stands in.
#pragma once

#include "engine/time/Task.h"
#include "lobby/controllers/Names.h"
#include "ui/popups/GUIQueuePopup.h"

class Button;
class InputField;
class Text;

struct ChallengeWinnerRewardPopupArgs : PopupArgs {
    std::string Type;  ///< The won challenge's type.
};

/// Any field, mark or label may be missing.
class ChallengeWinnerRewardPopup : public GUIQueuePopup {
public:
    Ref<InputField> _mailField, _confirmMailField;
    Ref<SceneObject> _mailSuccessIndicator, _mailFailIndicator, _confirmSuccessIndicator, _confirmFailIndicator;
    Ref<Button> _sendButton;
    Ref<SceneObject> _fakeSendButton;  ///< Looks like the send button, switched off.
    Ref<Text> _winnerText;

    /// The arguments of this opening, if they were a winner's.
    const ChallengeWinnerRewardPopupArgs* CastedArgs() const { return _castedArgs.get(); }

    using GUIQueuePopup::ShowPopup;
    void ShowPopup(std::shared_ptr<PopupArgs> popupArgs) override;
    /// Shows the marks and the send button that the two fields call for.
    void CheckData();
    /// Closes the popup once the address is stored and the prize collected; otherwise tells the player and stays.
    void OnSendClick();

    /// The handlers of the fields and the send button end with `lifetime`.
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void OnHidden() override;

private:
    Task<> Send(std::string email, std::string type);
    static std::string TextOf(const Ref<InputField>& field);
    static void Show(const Ref<SceneObject>& object, bool shown);

    Ref<Lobby::Controller::ChallengesController> _challengesController;
    Ref<Lobby::Controller::UserController> _userController;
    std::shared_ptr<ChallengeWinnerRewardPopupArgs> _castedArgs;
    bool _isSending = false;
};
