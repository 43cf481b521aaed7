/*
 * Connects the social page to the invitation popup and to the player's gift balance. Both links
 * are made in DependencyInitialize and end with the lifetime passed in.
 */
#include "lobby/screens/social/MainViewSocialPart.h"

#include "app/wiring/MainEventHandler.h"
#include "engine/ui/Button.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/social/FriendGiftCounter.h"
#include "lobby/screens/tips/FtueAnalyticsEvent.h"
#include "ui/popups/GUIPopup.h"

void MainViewSocialPart::OnInviteFriendsButtonPressed() {
    if (!inviteFriendsPopup) return;
    // The popup's object may be inactive, so it is switched on before the popup is shown.
    inviteFriendsPopup->Object().SetActive(true);
    inviteFriendsPopup->ShowPopup();
}

void MainViewSocialPart::OnAppeared() {
    MainUIViewPart::OnAppeared();
    using Ftue::FtueAnalyticsEvent;
    // Sent at each appearance, as this class remembers no earlier one.
    MainEventHandler::AddToEventStream(FtueAnalyticsEvent(FtueAnalyticsEvent::AnalyticsEvent::FirstSocialTabOpen));
}

void MainViewSocialPart::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MainUIViewPart::DependencyInitialize(container, lifetime);
    if (_inviteFriendsButton) {
        _inviteFriendsButton->onClick.Subscribe([this] { OnInviteFriendsButtonPressed(); }).AddTo(lifetime);
    }
    const auto user = container.GetService<Lobby::Controller::UserController>();
    // Checked once here, so that the callback below can use the counter without a test.
    if (!user || !_friendGiftCounter) return;
    user->User.Balance.FriendGift()
        .Subscribe([this](int count) { _friendGiftCounter->UpdateCounter(count); })
        .AddTo(lifetime);
}
