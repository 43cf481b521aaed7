/// The banner that pops up now and then with news of the competitions, on any page but the shop.
#pragma once

#include <array>

#include "app/wiring/Dependency.h"
#include "lobby/controllers/Names.h"
#include "server/model/OnlineNotification.h"

class Button;
class MainUIView;
class MBTweenAnimation;
class ParticleSystem;
class Text;

// Wraps a notification that carries nothing but its message type, so GetMessageText has no time
// left or arguments to fill in for it.
struct AddFriendsOnlineNotification {
    AddFriendsOnlineNotification();

    Lobby::Model::OnlineNotification Notification;
};

class OnlineNotificationsView : public Component, public IDependency {
public:
    using OnlineNotification = Lobby::Model::OnlineNotification;

    // The braces belong to the token, so they vanish with it when the game's name is put in.
    static constexpr auto ONLINE_NOTIFICATION_CURRENT_DAILY_MINIGAME_KEY = "{CURRENTMINIGAME}";

    Ref<Text> _messageLabel;
    /// Seconds of real time.
    float _startDelay = 5;
    // A pause between these two bounds follows a pass whether or not it had a message, so news
    // that comes just after a pass may wait up to 25 seconds.
    float _minDelayBetweenMessages = 10;
    float _maxDelayBetweenMessages = 25;
    float _delayAfterAllowMessages = 1;
    float _displayMessageTime = 2;  ///< Seconds of game time.
    Ref<Button> _messageButton;
    // The first animation brings the banner in and takes it out when its time is up; the second
    // takes it out early.
    Ref<MBTweenAnimation> _showHideAnim, _fashShowHideAnim;
    Ref<ParticleSystem> confettiDrop;
    std::vector<Ref<SceneObject>> characterImages;

    /// The messages shown since the app started.
    static int& TotalOnlineNotificationsCountPerSession();

    // Hides nothing by itself: ShowMessage sees the flag on its next check and closes the banner.
    void OnMessageClick() { _isMessageClicked = true; }
    std::string GetMessageText(const std::optional<OnlineNotification>& message) const;
    /// -1 shows none.
    void ShowMaskotImage(int index);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    bool IsShopCurrent() const;
    Routine MainLoop();
    Routine ShowMessage(OnlineNotification message);
    // Empty when there is nothing to tell or a needed controller is missing; MainLoop then just
    // pauses and tries again.
    std::optional<OnlineNotification> ChooseMessage();
    std::optional<OnlineNotification> TakeLeaderboardNews();
    std::optional<OnlineNotification> EndingNews() const;
    bool NeedsFriendsReminder() const;

    Ref<MainUIView> _mainUiView;
    // Reset by ShowMessage for a new banner, so it speaks of the current one alone.
    bool _isMessageClicked = false;
    /// Daily, weekly and monthly.
    std::array<Ref<Lobby::Controller::ChallengeController>, 3> _challengeControllers;
    Ref<Lobby::Controller::ScheduledGamesController> _scheduledGamesController;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<Lobby::Controller::ServerTimeController> _serverTimeController;
    AddFriendsOnlineNotification _addFriendsNotification;
};
