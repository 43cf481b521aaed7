/// One friend in the gifts list: picture, name, and a button that sends a free gift or tells when the next may go.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Transient.h"
#include "engine/reactive/Property.h"
#include "engine/time/DateTime.h"
#include "lobby/controllers/UserController.h"
#include "server/model/Friendship.h"
#include "ui/widgets/PoolableObject.h"

class Animator;
class Button;
class RawImage;
class SocialGiftingScrollController;
class Text;

class SocialGiftingScrollItem : public PoolableObject {
public:
    /// A state's name is also the trigger of the button's animator.
    enum class ButtonState { Send, Sending, Sent, Waiting, Timer };
    BOOST_DESCRIBE_NESTED_ENUM(ButtonState, Send, Sending, Sent, Waiting, Timer)
    using GiftResult = Lobby::Controller::UserController::SendFriendGiftResult;

    /// A picture larger than this is shown from its bottom left corner.
    static constexpr int AvatarPixels = 100;
    static constexpr size_t AvatarMaxBytes = 1 << 20;
    static constexpr size_t AvatarMaxPixels = 1024 * 1024;
    static constexpr double SendingSeconds = 3;

    Ref<Text> _playerName;
    Ref<RawImage> _playerAvatar;
    Ref<Button> _sendButton;
    Ref<Animator> _sendButtonAnimator;
    Ref<Text> _sendText, _sentText;
    int _sentStayTime = 10;  ///< Seconds in Sent before the countdown.
    float itemHeight = 100;

    ButtonState State() const { return *_buttonState; }
    const Schema::FriendshipPtr& Friend() const { return *_friend; }

    /// The row's height, or 0 for a friendship without a friend.
    float SetFriend(SocialGiftingScrollController& controller, const Schema::FriendshipPtr& friendship);
    void CheckState();
    void OnSendButtonClicked();
    void ChangeButtonMode(ButtonState state);
    void ForceChangeButtonMode(ButtonState state);
    void ProcessGift(const std::optional<GiftResult>& result);
    std::string ProcessGiftMessage(const std::optional<GiftResult>& result);

    void OnCreate() override;
    void OnEnable() override;

private:
    /// What the row shows when nothing is under way.
    ButtonState TrueState() const;
    void ShowCountdown();
    void AnimateCaption(const std::string& baseText);
    void StartAvatarDownload(const std::string& address);
    Task<> DownloadAvatar(std::string url, int number);
    void CopyNextGiftTime(const std::optional<GiftResult>& result);
    void AfterStay(ButtonState state);

    Transient<std::optional<DateTime>> _nextGiftTime;
    Transient<ButtonState> _buttonState;
    Transient<Property<bool>> _sendingFinished;
    Transient<Subscription> _sendingSubscription, _animateSubscription, _timerSubscription, _waitSubscription,
        _staySubscription;
    Transient<Schema::FriendshipPtr> _friend;
    Ref<SocialGiftingScrollController> _controller;
    Transient<int> _downloads;  ///< Tells a late picture that a newer one was asked for.
};
