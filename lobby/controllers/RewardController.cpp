/*
 * Keeps the list of pending rewards and takes them from arrival to credit. Rewards enter through
 * the constructor, the socket subscription or an inbox response, and ObserveRewards hands them on,
 * to Announce among others. They leave through Collect, which credits first and then keeps telling
 * the server, or through CollectOrKeep, which credits only once the server has agreed. In both,
 * true means that the request failed. Where a reward comes from is read from its Source text and
 * its SourceData.
 */
#include "lobby/controllers/RewardController.h"

#include "app/SceneNames.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/TextProvider.h"
#include "engine/reactive/PresentAndFuture.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/UserController.h"
#include "server/model/ProcessInboxResponse.h"
#include "server/model/RootSubscriptionTypeQueryBuilder.h"
#include "server/model/SocketEvent.h"

namespace Lobby::Controller {

using Schema::RewardPtr;

namespace {

constexpr double LobbyPollSeconds = 1;
/// A collection that the server has not taken is told again after this, then after twice as long each time, up to the
/// last.
constexpr double FirstRetrySeconds = 5;
constexpr double LastRetrySeconds = 60;

/// "spin:2,ticket:1".
std::string BalanceText(const Schema::BalancePtr& balance) {
    if (!balance) return Analytics::ParameterText(std::nullopt);
    std::vector<std::string> counts;
    for (const auto& [name, count] : balance->GetNotEmptyPairs()) counts.push_back(fmt::format("{}:{}", name, count));
    return Strings::Join(counts, ",");
}

}  // namespace

RewardController::RewardController(Ref<Connection::ServerProtocol> protocol,
                                   Ref<Connection::INetworkConnection> networkConnection,
                                   Schema::ConfigurationPtr configuration, Ref<UserController> userController,
                                   Ref<TimersController> timersController, const std::vector<RewardPtr>& rewards,
                                   Ref<Analytics::AnalyticsAggregator> analytics,
                                   Ref<GameFlowController> gameFlowController)
    : BaseController(std::move(protocol), std::move(configuration)),
      _gameFlowController(std::move(gameFlowController)),
      _networkConnection(std::move(networkConnection)),
      _userController(std::move(userController)),
      _timersController(std::move(timersController)),
      _analytics(std::move(analytics)) {
    // The list is filled before anything subscribes. ObserveRewards passes these on as present
    // rewards, so they still reach Announce.
    for (const RewardPtr& reward : rewards) _rewards.Add(reward);

    if (_gameFlowController) {
        // Waits for the first true and then subscribes once, even if readiness changes again
        // later.
        _gameFlowController->Ready()
            .First([](bool ready) { return ready; })
            .Subscribe([this] { StartSubscriptions(); })
            .AddTo(_lifetime);
    } else {
        StartSubscriptions();
    }
}

void RewardController::StartSubscriptions() {
    const auto everyField = Schema::SocketEventQueryBuilder().WithAllFields();
    // The filter drops empty events and those without a reward, since OnRewardPushed reads the
    // reward unchecked.
    _networkConnection->Subscribe(Schema::RootSubscriptionTypeQueryBuilder().WithNewReward(everyField))
        .Filter([](const Schema::SocketEventPtr& event) { return event && event->Reward; })
        .Subscribe([this](const Schema::SocketEventPtr& event) { OnRewardPushed(event->Reward); })
        .AddTo(_lifetime);
    ObserveRewards([](const RewardPtr&) {
        return true;
    }).Subscribe([this](const RewardPtr& reward) {
          Announce(reward);
      }).AddTo(_lifetime);
}

Task<> RewardController::OnRewardPushed(RewardPtr reward) {
    // A shop reward is listed at once, while others wait until the default scene is current,
    // checked once a second. Contains also accepts a longer source that includes the shop text,
    // unlike HasSource, which needs the whole text to match.
    if (!Strings::Contains(reward->Source, EnumName(RewardSource::shop_item))) {
        while (_gameFlowController && _gameFlowController->CurrentSceneName().Value() != SceneNames::DefaultSceneName) {
            co_await RealSeconds(LobbyPollSeconds);
        }
    }

    // A reward pushed again with the same Id replaces its entry in place, so it is not listed
    // twice. The lookup comes after the wait, during which the list may have changed.
    if (const RewardPtr known = FindReward([&](const RewardPtr& pending) { return pending->Id == reward->Id; })) {
        _rewards.Set(_rewards.IndexOf(known), reward);
    } else {
        _rewards.Add(reward);
    }
}

// The present rewards and the later ones pass the same filter, so a subscriber need not care
// whether a reward came before or after it.
Observable<RewardPtr> RewardController::ObserveRewards(Filter filter) const {
    const auto pending = [self = Ref(this), filter] {
        return self ? self->FindRewards(filter) : std::vector<RewardPtr>();
    };
    const auto added = _rewards.Added().Map([](const auto& change) { return change.value; });
    return PresentAndFuture<RewardPtr>(pending, added.Filter(filter));
}

void RewardController::AddInboxRewards(const Schema::ProcessInboxResponsePtr& response) {
    if (!response) return;
    for (const RewardPtr& reward : response->Rewards) _rewards.Add(reward);
}

// Credits and removes before the first wait, so a second call for the same id finds nothing and
// cannot credit twice. An id that is not pending gives false, the same as success.
Task<bool> RewardController::Collect(int rewardId, bool applyRewardToUser) {
    const RewardPtr reward = FindRewardById(rewardId);
    if (!reward) co_return false;

    if (applyRewardToUser) Credit(reward);
    _rewards.Remove(reward);
    co_return co_await TellCollected(rewardId);
}

// Repeats until the server takes the collection or no longer lists the reward. The waits are 5,
// 10, 20, 40 and then 60 seconds each, with no limit on attempts. False means that a request
// succeeded, true that the last one failed but the reward was gone from the server's list.
Task<bool> RewardController::TellCollected(int rewardId) {
    for (double wait = FirstRetrySeconds;; wait = std::min(2 * wait, LastRetrySeconds)) {
        if (!co_await Protocol->CollectReward(rewardId)) co_return false;
        if (!co_await ServerHolds(rewardId)) co_return true;
        co_await RealSeconds(wait, CancellationTokenSource.Token());
    }
}

Task<bool> RewardController::ServerHolds(int rewardId) {
    const auto held = co_await Protocol->GetRewards();
    // No answer counts as held, so that TellCollected tries again instead of stopping without
    // knowing.
    co_return !held || std::ranges::any_of(*held, [&](const auto& reward) { return reward && reward->Id == rewardId; });
}

void RewardController::CollectNoAwait(int rewardId, bool applyRewardToUser) { Collect(rewardId, applyRewardToUser); }

// The reward leaves the list during the request, so a second call finds nothing to collect, and it
// comes back if the request fails. Unlike Collect, this asks the server only once.
Task<bool> RewardController::CollectOrKeep(int rewardId) {
    const RewardPtr reward = FindRewardById(rewardId);
    if (!reward) co_return false;

    _rewards.Remove(reward);
    const bool failed = co_await Protocol->CollectReward(rewardId);
    if (!failed) {
        Credit(reward);
    } else if (!FindRewardById(rewardId)) {  // The server may have pushed it again meanwhile.
        _rewards.Add(reward);
    }
    co_return failed;
}

void RewardController::Credit(const RewardPtr& reward) {
    if (_analytics) {
        _analytics->GetEvent(AnalyticsConsts::REWARD_COLLECTED)
            .AddParam(AnalyticsConsts::REWARD_TYPE, reward->Type)
            .AddParam(AnalyticsConsts::REWARD_COUNT, BalanceText(reward->Balance))
            .Send();
    }
    _userController->AddReward(reward);
}

std::vector<RewardPtr> RewardController::FindRewards(const Filter& filter) const {
    std::vector<RewardPtr> found;
    std::ranges::copy_if(_rewards, std::back_inserter(found), filter);
    return found;
}

RewardPtr RewardController::FindReward(const Filter& filter) const {
    const auto found = std::ranges::find_if(_rewards, filter);
    return found == _rewards.end() ? nullptr : *found;
}

RewardPtr RewardController::FindRewardById(int rewardId) const {
    // An Id of 0 never matches, so asking for 0 gives null even if such a reward is pending.
    return FindReward([&](const RewardPtr& reward) { return reward->Id != 0 && reward->Id == rewardId; });
}

RewardPtr RewardController::FindRewardBySource(RewardSource source) const {
    return FindReward([&](const RewardPtr& reward) { return HasSource(reward, source); });
}

std::vector<RewardPtr> RewardController::FindTimerRewardsBySource(RewardSourceType type) const {
    return FindRewards([&](const RewardPtr& reward) { return IsTimerReward(reward, type); });
}

RewardPtr RewardController::FindTimerRewardBySource(RewardSourceType type) const {
    return FindReward([&](const RewardPtr& reward) { return IsTimerReward(reward, type); });
}

bool RewardController::HasSource(const RewardPtr& reward, RewardSource source) {
    return reward && reward->Source == EnumName(source);
}

bool RewardController::IsTimerReward(const RewardPtr& reward, RewardSourceType type) {
    // The source alone does not tell the timers apart; the type in SourceData does.
    return HasSource(reward, RewardSource::free_timer) &&
           GetSourceData<std::string>(SourceData_Key_Type, reward) == EnumName(type);
}

std::string RewardController::RewardSourceByChallenge(const std::string& challengeType) {
    return challengeType + RewardSourceSuffix_Gold;
}

// A null reward, an empty key or a missing member gives the type's default value, such as 0, false
// or "".
template <class T>
T RewardController::GetSourceData(std::string_view key, const RewardPtr& reward) {
    const Json* member = reward && !key.empty() ? FindMember(reward->SourceData, key) : nullptr;
    T value{};
    if (member) ReadJson(*member, value);
    return value;
}

// The template's body is in this source, so others can link only the types listed here; a new type
// needs its own line.
template int RewardController::GetSourceData(std::string_view, const RewardPtr&);
template bool RewardController::GetSourceData(std::string_view, const RewardPtr&);
template std::string RewardController::GetSourceData(std::string_view, const RewardPtr&);
template Json RewardController::GetSourceData(std::string_view, const RewardPtr&);

std::string RewardController::GetPrizePeriodKey(const RewardPtr& reward) {
    return GetSourceData<std::string>(SourceData_Key_PeriodKey, reward);
}

// Takes the first positive id among the friend keys, in their listed order. If only
// SourceData_Key_FriendGift holds one, say 42, the result is 42 with admin false. The admin id is
// read only when no friend key has a positive id, and admin becomes true only if that id is
// positive.
int RewardController::GetFriendId(const RewardPtr& reward, bool& admin) {
    admin = false;
    for (const char* key :
         {SourceData_Key_ReferralLink, SourceData_Key_ReferralLink2, SourceData_Key_ReferralLinkReceived,
          SourceData_Key_ReferralLinkReceived2, SourceData_Key_FriendGift, SourceData_Key_FromUserId}) {
        if (const int id = GetSourceData<int>(key, reward); id > 0) return id;
    }
    const int adminId = GetSourceData<int>(SourceData_Key_AdminId, reward);
    admin = adminId > 0;
    return adminId;
}

Task<std::string> RewardController::GetFriendName(RewardPtr reward) {
    bool admin = false;
    const int id = GetFriendId(reward, admin);
    // An admin id is not looked up as a player's id; the sender gets a translated name instead.
    if (admin) co_return TextProvider::Translate(LocalizationKeys::AdminName);
    co_return co_await GetFriendName(id);
}

Task<std::string> RewardController::GetFriendName(int userId) {
    // Covers the 0 that GetFriendId gives for no sender and the -1 from AnnounceInvitations.
    if (userId <= 0) co_return "";
    const Schema::UserPtr user = co_await _userController->GetFriend(userId);
    co_return TextProvider::GetNickname(user ? user->Nickname : "", userId);
}

}  // namespace Lobby::Controller
