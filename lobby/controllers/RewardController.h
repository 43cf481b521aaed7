/// The rewards that the server has granted and the player has not collected yet.
///
/// Each screen takes up the rewards of its own sources. Those from other players and from the operators are announced
/// here, with message boxes.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/reactive/ObservableList.h"
#include "engine/time/Task.h"
#include "lobby/controllers/AggregateReward.h"
#include "lobby/controllers/BaseController.h"
#include "lobby/controllers/Names.h"
#include "server/model/Reward.h"

namespace Lobby::Connection {
class INetworkConnection;
}

namespace Lobby::Controller {

/// A reward's `Source` is one of these names.
enum class RewardSource {
    milestone,
    ads_roulette,
    free_timer,
    daily_gold,
    weekly_gold,
    elite_gold,
    shop_item,
    premium_roulette,
    manual,
    inbox,
    friend_gift,
    smart_link,
    referral_link,
    ftue,
    friend_gift_received,
    referral_link_received,
};
BOOST_DESCRIBE_ENUM(RewardSource, milestone, ads_roulette, free_timer, daily_gold, weekly_gold, elite_gold, shop_item,
                    premium_roulette, manual, inbox, friend_gift, smart_link, referral_link, ftue, friend_gift_received,
                    referral_link_received)

/// The kinds of timer reward.
enum class RewardSourceType { friend_gift, ticket };
BOOST_DESCRIBE_ENUM(RewardSourceType, friend_gift, ticket)

class RewardController : public BaseController {
public:
    using RewardSource = Controller::RewardSource;
    using RewardSourceType = Controller::RewardSourceType;
    using AggregateReward = Controller::AggregateReward;
    using Filter = std::function<bool(const Schema::RewardPtr&)>;

    static constexpr auto SourceData_Key_ReferralLink = "referral_link";
    static constexpr auto SourceData_Key_ReferralLink2 = "referralLink";
    static constexpr auto SourceData_Key_ReferralLinkReceived = "referral_link_received";
    static constexpr auto SourceData_Key_ReferralLinkReceived2 = "referralLinkReceived";
    static constexpr auto SourceData_Key_FriendGift = "friendGift";
    static constexpr auto SourceData_Key_AdminId = "adminId";
    static constexpr auto SourceData_Key_Id = "id";
    static constexpr auto SourceData_Key_Type = "type";
    static constexpr auto SourceData_Key_Type_Value_Challenge = "challenge";
    static constexpr auto SourceData_Key_UniqKey = "uniqKey";
    static constexpr auto SourceData_Key_PeriodKey = "periodKey";
    static constexpr auto SourceData_Key_Name = "name";
    static constexpr auto SourceData_Key_FromUserId = "fromUserId";
    static constexpr auto RewardSourceSuffix_Gold = "_gold";
    static constexpr auto RewardSourceSuffix_Roulette = "_roulette";

    /// With a game flow it starts to listen when that is first ready, and pushed rewards wait for the lobby scene.
    RewardController(Ref<Connection::ServerProtocol> protocol, Ref<Connection::INetworkConnection> networkConnection,
                     Schema::ConfigurationPtr configuration, Ref<UserController> userController,
                     Ref<TimersController> timersController, const std::vector<Schema::RewardPtr>& rewards,
                     Ref<Analytics::AnalyticsAggregator> analytics, Ref<GameFlowController> gameFlowController);

    /// Oldest first. Rewards are compared by identity.
    const ObservableList<Schema::RewardPtr>& Rewards() const { return _rewards; }
    /// The pending rewards that pass, then each that is added. A subscriber may collect them on the spot.
    Observable<Schema::RewardPtr> ObserveRewards(Filter filter) const;
    void AddInboxRewards(const Schema::ProcessInboxResponsePtr& response);

    /// The reward is removed and credited at once, as the screens show it taken, and the server is told again until it
    /// takes it. Gives "failed" only when the server no longer holds the reward as pending: an earlier try of this
    /// session may have been taken without its answer coming back.
    Task<bool> Collect(int rewardId, bool applyRewardToUser);
    void CollectNoAwait(int rewardId, bool applyRewardToUser);
    /// Gives "failed" too, for a screen that shows a reward as taken only once the server holds it. The reward leaves
    /// the pending ones at once; it is credited when the server has taken it, and is pending again when it has not.
    Task<bool> CollectOrKeep(int rewardId);

    Schema::RewardPtr FindRewardById(int rewardId) const;
    Schema::RewardPtr FindRewardBySource(RewardSource source) const;
    std::vector<Schema::RewardPtr> FindTimerRewardsBySource(RewardSourceType type) const;
    Schema::RewardPtr FindTimerRewardBySource(RewardSourceType type) const;

    static bool HasSource(const Schema::RewardPtr& reward, RewardSource source);
    static bool IsTimerReward(const Schema::RewardPtr& reward, RewardSourceType type);
    static std::string RewardSourceByChallenge(const std::string& challengeType);
    static std::string GetPrizePeriodKey(const Schema::RewardPtr& reward);
    /// The sender's id, 0 or less when there is none. `admin` tells whether it is an operator's.
    static int GetFriendId(const Schema::RewardPtr& reward, bool& admin);

    /// A member of the reward's source data, or T's default when it is missing or does not convert.
    /// T is int, bool, std::string or Json.
    template <class T>
    static T GetSourceData(std::string_view key, const Schema::RewardPtr& reward);

    /// The sender's display name; empty when there is no sender.
    Task<std::string> GetFriendName(Schema::RewardPtr reward);
    Task<std::string> GetFriendName(int userId);

private:
    void StartSubscriptions();
    Task<> OnRewardPushed(Schema::RewardPtr reward);
    std::vector<Schema::RewardPtr> FindRewards(const Filter& filter) const;
    Schema::RewardPtr FindReward(const Filter& filter) const;
    void Credit(const Schema::RewardPtr& reward);
    /// Gives "failed" once the server holds the reward no more, and ends with this controller.
    Task<bool> TellCollected(int rewardId);
    /// Also when the server cannot be asked.
    Task<bool> ServerHolds(int rewardId);

    // See RewardAnnouncements.cpp.
    Task<> Announce(Schema::RewardPtr reward);
    void AnnounceFriendGift(const Schema::RewardPtr& reward, const std::string& senderName);
    Task<> AnnounceInvitations();
    /// An action for a box's button. The box may outlive this controller.
    std::function<void()> Collecting(std::vector<int> rewardIds);
    void OpenGift(const Schema::RewardPtr& reward);

    ObservableList<Schema::RewardPtr> _rewards;
    Ref<GameFlowController> _gameFlowController;
    Ref<Connection::INetworkConnection> _networkConnection;
    Ref<UserController> _userController;
    Ref<TimersController> _timersController;
    Ref<Analytics::AnalyticsAggregator> _analytics;
};

}  // namespace Lobby::Controller
