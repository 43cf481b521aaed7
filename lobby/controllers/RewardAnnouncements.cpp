// The message boxes with which the reward controller announces what other players and the operators have sent.
#include "app/analytics/AnalyticsAggregator.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/StringHelper.h"
#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "app/wiring/NetworkEvents.h"
#include "lobby/controllers/RewardController.h"

namespace Lobby::Controller {

using namespace LocalizationKeys;
using Schema::RewardPtr;
using StringHelper::TranslateSafeFormat;
using TextProvider::Translate;

namespace {

/// None for a reward that some screen takes up.
std::optional<RewardSource> AnnouncedSource(const RewardPtr& reward) {
    using enum RewardSource;
    for (const RewardSource source :
         {manual, referral_link, referral_link_received, friend_gift, friend_gift_received, smart_link}) {
        // HasSource compares the whole text, so at most one entry can match and the order of the
        // list does not matter.
        if (RewardController::HasSource(reward, source)) return source;
    }
    return std::nullopt;
}

/// A sender who cannot be named gets the plain present text, never a line with a gap where the name goes.
std::string Headline(RewardSource source, const std::string& senderName) {
    // Smart links are settled first, since their text takes no name and must not give way to the
    // plain one.
    if (source == RewardSource::smart_link) return Translate(Reward_Popup_Message_Smart_Link);
    if (senderName.empty()) return Translate(Reward_Popup_Message);
    switch (source) {
        case RewardSource::referral_link: return TranslateSafeFormat(Reward_Popup_Message_Invite_Accepted, senderName);
        case RewardSource::friend_gift_received:
            return TranslateSafeFormat(Reward_Popup_Message_Friend_Gift_Received, senderName);
        // As Announce calls this, only manual rewards get here, and their sender may be the
        // translated admin name.
        default: return TranslateSafeFormat(Reward_Popup_Message_From, senderName);
    }
}

// Building the box collects nothing; that is left to onCollect, which runs when the box completes.
RewardInboxMessageEvent RewardBox(std::string text, RewardPtr reward, std::function<void()> onCollect) {
    RewardInboxMessageEvent box;
    box.text = std::move(text);
    box.reward = std::move(reward);
    box.bottom_text = Translate(Reward_Popup_Collect_Message);
    box.buttonLabels = {Translate(Button_Reward_Popup_Collect)};
    box.onComplete = {std::move(onCollect)};
    return box;
}

}  // namespace

Task<> RewardController::Announce(RewardPtr reward) {
    const auto source = AnnouncedSource(reward);
    if (!source) co_return;
    const std::string senderName = co_await GetFriendName(reward);

    if (source == RewardSource::referral_link || source == RewardSource::referral_link_received) {
        MainEventHandler::AddToEventStream(GetFriendEvent());
    }
    if (source == RewardSource::referral_link_received) {
        // This gathers the pending invitations itself, so the reward in hand is only the trigger.
        co_await AnnounceInvitations();
    } else if (source == RewardSource::friend_gift) {
        AnnounceFriendGift(reward, senderName);
    } else {
        MainEventHandler::AddToEventStream(RewardBox(Headline(*source, senderName), reward, Collecting({reward->Id})));
    }
}

// Shows two boxes in turn: first the wrapping, which names the sender, then the contents. Only
// completing the contents collects the reward, so a gift that was unwrapped but not taken remains
// pending.
void RewardController::AnnounceFriendGift(const RewardPtr& reward, const std::string& senderName) {
    RewardInboxMessageEvent contents = RewardBox(Translate(Reward_Popup_Message), reward, [self = Ref(this), reward] {
        // The controller may be gone by the time the box is answered, and then the callback does
        // nothing.
        if (self) self->OpenGift(reward);
    });
    contents.forceShow = true;

    SocialGiftMessageEvent wrapping;
    wrapping.text = Translate(Reward_Popup_Message_SocialGift);
    wrapping.reward = reward;
    wrapping.bottom_text = TranslateSafeFormat(Reward_Popup_Message_SocialGift_Bottom, senderName);
    wrapping.buttonLabels = {Translate(Button_Reward_Popup_Collect_SocialGift)};
    // The contents are captured by value, since they are needed after this method has returned.
    wrapping.onComplete = {[contents] { MainEventHandler::AddToEventStream(contents); }};
    MainEventHandler::AddToEventStream(std::move(wrapping));
}

void RewardController::OpenGift(const RewardPtr& reward) {
    // Collecting comes before the check for analytics, so the gift is credited without analytics
    // too.
    CollectNoAwait(reward->Id, true);
    if (!_analytics) return;
    _analytics->GetEvent(AnalyticsConsts::GIFT_OPENED)
        .AddParam(AnalyticsConsts::OPENED_COUNT, 0)
        .AddParam(AnalyticsConsts::SENDER_ID, GetSourceData<int>(SourceData_Key_FromUserId, reward))
        .AddParam(AnalyticsConsts::OPENED_TYPE, reward->Type)
        .Send();
}

Task<> RewardController::AnnounceInvitations() {
    const auto invitations = std::make_shared<AggregateReward>();
    for (const RewardPtr& reward : _rewards) {
        if (HasSource(reward, RewardSource::referral_link_received)) invitations->Add(reward);
    }

    RewardInboxMessageEvent box;
    if (invitations->rewardCount() == 1) {
        // An aggregate without a friend id gives -1, for which GetFriendName returns an empty name
        // without a lookup.
        const int friendId = invitations->FriendIds.empty() ? -1 : invitations->FriendIds.front();
        box.text = TranslateSafeFormat(Reward_Popup_Message_Invite_Single, co_await GetFriendName(friendId));
    } else {
        // With three invitations gathered, the text gets the number 3 and no names.
        box.text = TranslateSafeFormat(Reward_Popup_Message_Invite_Multiple, invitations->rewardCount());
    }
    box.aggregateReward = invitations;
    box.bottom_text = Translate(Reward_Popup_Collect_Message_Invite);
    box.buttonLabels = {Translate(Button_Reward_Popup_Collect_Invite)};
    // One answer collects the whole list of ids taken here; an invitation that arrives later is
    // not in it.
    box.onComplete = {Collecting(invitations->Ids)};
    MainEventHandler::AddToEventStream(std::move(box));
}

// Holds ids and not rewards, so each is looked up again on collecting. One that was collected
// meanwhile is no longer found, and Collect then returns without a second credit.
std::function<void()> RewardController::Collecting(std::vector<int> rewardIds) {
    return [self = Ref(this), rewardIds] {
        if (!self) return;
        for (const int id : rewardIds) self->CollectNoAwait(id, true);
    };
}

}  // namespace Lobby::Controller
