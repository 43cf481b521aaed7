/// The process-wide service that asks short questions and shows short notices above every scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/text/ErrorCode.h"
#include "app/wiring/MessageEvents.h"
#include "app/wiring/NetworkEvents.h"
#include "engine/core/ClassWide.h"
#include "ui/popups/MessageBoxPopup.h"

class Camera;
class LoadingMessageBoxPopup;

/// An answer is true for OK and false for Cancel. It is cancelled if another question takes its box's place.
/// Boxes are also asked for on the event bus, with a MessageEvent.
class MessageBoxManager : public Component {
public:
    using MessageBoxType = ::MessageBoxType;

    static constexpr auto Tag = "MessageBoxManager";

    Ref<SceneObject> inputBlocker;  ///< Active while a box with buttons is up.
    Ref<MessageBoxPopup> simplePopup, twoButtonsPopup;
    /// Without one of these, its requests are dropped.
    Ref<EventMessageBoxPopup<RewardInboxMessageEvent>> rewardPopup;
    Ref<EventMessageBoxPopup<SocialGiftMessageEvent>> socialGiftPopup;
    Ref<LoadingMessageBoxPopup> loadingPopup;
    /// With a camera, the boxes move to each new scene's layer "MessageBox".
    Ref<Camera> _messageBoxCamera;
    Ref<void> gameFlowController;  ///< Whoever made the manager.

    /// The last one created.
    static Ref<MessageBoxManager> GetMessageBoxManager() { return *_instance; }
    /// Tells the player, over the bus, and calls `action` once they have confirmed.
    static void SceneLoadFailure(const std::string& sceneName, std::function<void()> action);

    /// True while a box with buttons is up.
    const Property<bool>& PopupShowing() const { return _popupShowing; }
    bool IsAnswerPending() const;
    /// Looks once a second of real time.
    Task<bool> WaitForMessagesToBeComplete();

    Task<bool> ShowSimplePopupAsync(const std::string& text, const std::string& buttonText);
    void ShowSimplePopup(const std::string& text, const std::string& buttonText);
    /// `force` makes it wait for the open question instead of replacing it.
    Task<bool> ShowTwoButtonsPopupAsync(const std::string& text, const std::string& okButtonText,
                                        const std::string& cancelButtonText, bool force = false);
    void ShowTwoButtonsPopup(const std::string& text, const std::string& okButtonText,
                             const std::string& cancelButtonText);
    Task<bool> ShowRateUsPopupAsync();
    Task<bool> ShowRemoteUserConflict(bool isLocalConflict);
    /// For the version file's ServerDisabledReason.
    template <class Reason>
    Task<bool> ShowServerDisabledPopup(const Reason& reason) {
        return ShowSimplePopupAsync(reason.translatedMessage(), reason.GetButtonText());
    }
    Task<bool> ShowQuitGamePopup(Vex::Errors::ErrorCode::ErrorCodes errorCode);
    /// Names a shipped file that the game cannot do without, and quits once the player has read it.
    Task<> ShowDamagedFilePopup(std::string file);
    Task<bool> ShowPausePopup();

    /// These three wait until no answer is pending, unless they are forced.
    Task<> ShowRewardPopup(std::shared_ptr<RewardInboxMessageEvent> reward);
    Task<> ShowSocialGiftPopup(std::shared_ptr<SocialGiftMessageEvent> reward);
    Task<> ShowLoadingPopup(std::shared_ptr<LoadingMessageEvent> message, bool forceShow);
    void ShowReconnectingPopup();
    void CloseLoadingPopup();
    /// The loading box, at once, saying that the game waits for the server's answer. Its close leaves the box up if
    /// it has come to say something else meanwhile, such as that the connection is being made again.
    void ShowServerWaitPopup();
    void CloseServerWaitPopup();
    /// A screen that shows a wait of its own for the server, such as the shop's sign while a purchase runs, claims
    /// the wait for as long as it shows it, and the loading box stays down meanwhile. One that is gone claims nothing.
    void ClaimServerWait(const Ref<void>& screen, bool claimed);

    /// The bus listeners. They let no error out.
    Task<> HandleNewMessageEvent(std::shared_ptr<MessageEvent> message);
    void HandleNetworkConnectionEvent(const std::shared_ptr<Lobby::Connection::NetworkConnectionEvent>& event);

    void OnCreate() override;

private:
    friend class MessageBoxPopup;

    void SetOpen(MessageBoxPopup& box, bool open);
    void HideQuestionsOtherThan(const MessageBoxPopup& box);
    Task<> ShowMessage(std::shared_ptr<MessageEvent> message);
    void FollowScene(const std::string& sceneName);
    bool IsServerWaitClaimed() const;
    void PutUpServerWait();
    void TakeDownServerWait();
    /// Once a session, when the stored settings cannot be written: until the player has answered it.
    Task<> TellProgressIsNotSaved();

    static inline ClassWide<Ref<MessageBoxManager>> _instance;
    static inline ClassWide<bool> _toldProgressIsNotSaved;

    Property<bool> _popupShowing{false};
    std::vector<Ref<MessageBoxPopup>> _openBoxes;
    bool _tellingProgressIsNotSaved = false;  ///< Its box is up, or waits for another to go.
    std::string _serverWaitText;  ///< What the loading box was given to say while the game waits for the server.
    bool _serverWaiting = false;
    std::vector<Ref<void>> _serverWaitClaims;
};
