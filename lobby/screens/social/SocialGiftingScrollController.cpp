/*
 * Loads the player's friends into rows and gives those rows the shared gift balance and the server
 * time. GetFriends runs at the start and again on each GetFriendEvent, and replaces all rows when
 * a good reply arrives. A tap in a row comes to SendFriendGift, whose result goes back to that
 * row's ProcessGift; a refusal returns here to be shown in a message box.
 */
#include "lobby/screens/social/SocialGiftingScrollController.h"

#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "app/wiring/NetworkEvents.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollView.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/social/SocialGiftingScrollItem.h"

using namespace Lobby::Controller;

Task<> SocialGiftingScrollController::GetFriends() {
    if (!_itemsPrototype || !_userController) co_return;
    const auto reply = co_await _userController->GetAllFriends();
    // A refresh that fails leaves the rows as they were; a reply without a list empties them.
    if (reply.Failed()) co_return;
    const auto& friendships = reply.Value;
    // From here on nothing is awaited, so two refreshes that overlap cannot mix their rows: each
    // reply replaces the whole list, and the last to arrive stays.
    DestroyRows();
    if (friendships) {
        for (const Schema::FriendshipPtr& friendship : *friendships) AddFriendItem(friendship);
    }
    // The limit is inclusive: at 5, five friends keep the banner and a sixth removes it. The size
    // counts friendships, even one whose row is hidden for lack of a friend.
    TurnOnInviteBanner(!friendships || static_cast<int>(friendships->size()) <= showBannerUntilNumberOfFriends);
}

void SocialGiftingScrollController::UpdateGiftBalance(int count) {
    // Rows care only whether any gift is left: 3 to 2 changes nothing for them, while 1 to 0 and 0
    // to 1 do.
    const bool crossesZero = (_giftBalance <= 0) != (count <= 0);
    // Stored before the rows are called, as their CheckState reads it back.
    _giftBalance = count;
    if (!crossesZero) return;
    for (const auto& row : *_scrollEntries) {
        if (row) row->CheckState();
    }
}

Task<> SocialGiftingScrollController::SendFriendGift(Ref<SocialGiftingScrollItem> row) {
    if (!row || !row->Friend() || !_userController) co_return;
    const Schema::UserPtr friendUser = row->Friend()->Friend;
    std::optional<SocialGiftingScrollItem::GiftResult> result = co_await _userController->SendFriendGift(friendUser);
    // Tested again, since a refresh may have destroyed the row during the wait.
    if (row) row->ProcessGift(result);
}

void SocialGiftingScrollController::ShowGiftNotAvailablePopup(const Schema::UserPtr& friendUser,
                                                              const std::string& message) {
    if (!friendUser) return;
    const std::string name = friendUser->Nickname.empty() ? std::to_string(friendUser->Id) : friendUser->Nickname;
    std::string text = TextProvider::Translate(SocialTab_Social_No_Gift_Sent);
    // Only the first {0} is filled, and before the message is added, so a {0} in the message stays
    // as it is. A friend with no nickname and Id 42 appears as "42".
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    if (!message.empty()) text += "  " + message;
    MessageEvent box;
    box.text = text;
    box.buttonLabels = {TextProvider::Translate("Button_OK")};
    MainEventHandler::AddToEventStream(box);
}

DateTime SocialGiftingScrollController::GetServerTimeNow() const {
    // Without the service, the device's own UTC clock stands in.
    return _serverTimeController ? _serverTimeController->Now() : Time::UtcNow();
}

void SocialGiftingScrollController::TurnOnInviteBanner(bool on) {
    if (_inviteFriendsBanner) _inviteFriendsBanner->SetActive(on);
    // The list does not scroll while the banner is up.
    if (_scrollRect) _scrollRect->SetEnabled(!on);
}

void SocialGiftingScrollController::AddFriendItem(const Schema::FriendshipPtr& friendship) {
    SceneObject& copy = Instantiate(_itemsPrototype->Object(), _contentRoot);
    copy.SetLocalPosition(Vec3(0));
    // Must precede SetFriend, which hides a row without a friend; the other way round, that row
    // would show again.
    copy.SetActive(true);
    const Ref<SocialGiftingScrollItem> row = copy.GetComponent<SocialGiftingScrollItem>();
    if (friendship && friendship->Friend) copy.SetName("Friend" + std::to_string(friendship->Friend->Id));
    row->SetFriend(*this, friendship);
    // A hidden row is kept too, so that DestroyRows removes it with the rest.
    _scrollEntries->push_back(row);
}

void SocialGiftingScrollController::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    // Fetched before TurnOnInviteBanner, which switches the scrolling on it.
    _scrollRect = Object().GetComponent<ScrollView>();
    if (_itemsPrototype) _itemsPrototype->Object().SetActive(false);
    TurnOnInviteBanner(true);
    _userController = container.GetService<UserController>();
    _serverTimeController = container.GetService<ServerTimeController>();
    // Ends with the list, so that a later change of friends finds no list that is gone.
    if (const auto bus = MainEventHandler::Instance()) {
        bus->EventStream<GetFriendEvent>().Subscribe([this] { GetFriends(); }).AddTo(lifetime);
    }
    if (_userController) {
        _userController->User.Balance.FriendGift()
            .Subscribe([this](int count) { UpdateGiftBalance(count); })
            .AddTo(lifetime);
    }
    // Comes after the services are fetched, since it does nothing without _userController.
    GetFriends();
}

void SocialGiftingScrollController::DestroyRows() {
    for (const auto& row : std::exchange(*_scrollEntries, {})) {
        if (!row) continue;
        row->Object().SetActive(false);
        Destroy(row->Object());
    }
}
