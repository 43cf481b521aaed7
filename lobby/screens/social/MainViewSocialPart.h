/// The Social page.
#pragma once

#include "lobby/screens/main/MainUIViewPart.h"

class Button;
class FriendGiftCounter;
class GUIPopup;

class MainViewSocialPart : public MainUIViewPart {
public:
    // Each of these may be unset: the button is then not wired, a press opens nothing, or the
    // balance is not passed on.
    Ref<Button> _inviteFriendsButton;
    Ref<GUIPopup> inviteFriendsPopup;
    Ref<FriendGiftCounter> _friendGiftCounter;

    void OnInviteFriendsButtonPressed();

    void OnAppeared() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};
