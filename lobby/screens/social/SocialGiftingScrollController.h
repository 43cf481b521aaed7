/// The list of the player's friends, each with a gift button, and the invitation banner while friends are few.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/time/Task.h"
#include "server/model/Friendship.h"

class ScrollView;
class SocialGiftingScrollItem;
class MessageBoxManager;
namespace Lobby::Controller {
class ServerTimeController;
class UserController;
}  // namespace Lobby::Controller

class SocialGiftingScrollController : public Component, public IDependency {
public:
    static constexpr auto SocialTab_Social_No_Gift_Sent = "SocialTab_Social_No_Gift_Sent";

    Ref<SceneObject> _contentRoot;
    // The row that is copied for each friend; without it no list is loaded.
    Ref<SocialGiftingScrollItem> _itemsPrototype;
    Ref<SceneObject> _inviteFriendsBanner;
    // The banner stays up to and including this number.
    int showBannerUntilNumberOfFriends = 5;

    /// The wallet's gifts, as last heard.
    int GiftBalance() const { return _giftBalance; }
    // May hold hidden rows, for friendships that came without a friend.
    const std::vector<Ref<SocialGiftingScrollItem>>& Rows() const { return *_scrollEntries; }

    // Asks for the friends again; the old rows stay until a successful reply.
    Task<> GetFriends();
    // Wakes the rows only when the balance passes between none and some.
    void UpdateGiftBalance(int count);
    // Reports the outcome to the row, if it still exists by then.
    Task<> SendFriendGift(Ref<SocialGiftingScrollItem> row);
    void ShowGiftNotAvailablePopup(const Schema::UserPtr& friendUser, const std::string& message);
    DateTime GetServerTimeNow() const;
    void TurnOnInviteBanner(bool on);
    // Needs _itemsPrototype, which it uses without a test.
    void AddFriendItem(const Schema::FriendshipPtr& friendship);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void DestroyRows();

    Ref<ScrollView> _scrollRect;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<Lobby::Controller::ServerTimeController> _serverTimeController;
    Transient<std::vector<Ref<SocialGiftingScrollItem>>> _scrollEntries;
    // Zero until a balance is heard, so rows start out waiting.
    int _giftBalance = 0;
};
