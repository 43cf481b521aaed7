/// Every operation that the lobby performs on the game server, as one asynchronous call each.
#pragma once

#include "server/connection/INetworkConnection.h"
#include "server/model/BalanceParams.h"
#include "server/model/Enums.h"
#include "server/model/Sector.h"

namespace Lobby::Connection {

/// A request that fails, is cancelled or times out gives the operation's failure value: an empty value, or true
/// where the result is called "failed".
class ServerProtocol : public IDisposable, public Tracked {
public:
    /// None when the reply carried no list, which is not the same as an empty one.
    template <class Record>
    using List = std::optional<std::vector<std::shared_ptr<const Record>>>;
    using Ids = std::optional<std::vector<std::optional<int32_t>>>;
    using Sectors = std::optional<std::vector<Schema::Sector>>;
    using Text = std::optional<std::string>;
    using Texts = std::optional<std::vector<std::string>>;

    /// The player's whole state at login.
    struct InitialRequest {
        Schema::UserPtr User;
        std::vector<Schema::RewardPtr> Rewards;
        Schema::ConfigurationPtr Configuration;
        std::vector<Schema::ChallengePtr> Challenges;
        std::optional<DateTime> CurrentTime;
        std::vector<Schema::TimerPtr> Timers;
        std::vector<Schema::MinigamePtr> Minigames;
        std::vector<Schema::ScheduledGamePtr> ScheduledGames;
        std::vector<Schema::ShopItemPtr> ShopItems;
        std::vector<Schema::WheelsLotPtr> AdsLots;
        std::vector<Schema::WheelsLotPtr> PremiumLots;
        std::vector<Schema::InboxMessagePtr> InboxMessages;
        std::vector<Schema::ActionTransactionPtr> ActionTransactions;
    };

    struct SendFriendGiftResult {
        bool success = false;
        HttpTransport::Error error;
        std::optional<DateTime> nextGiftTime;  ///< When this friend may be given the next gift.

        /// The entry of the error's details as text; "{}" when there is none, so that it can still be read as JSON.
        std::string GetErrorMessage(std::string_view key) const;
    };

    /// Cancelling the source, or a copy of it, ends this protocol as `Dispose` does.
    explicit ServerProtocol(std::shared_ptr<INetworkConnection> networkConnection,
                            CancellationSource cancellationTokenSource = {});

    /// Gives up the request that is under way. The connection calls it when one has run for too long.
    void CancelTask();

    /// Every operation, present and future, fails without sending anything more.
    void Dispose() override;

    Task<std::shared_ptr<const InitialRequest>> PerformInitialRequest(int pSheduledGamesQueryCount);

    // Rewards, inbox and timers

    Task<Schema::ProcessInboxResponsePtr> ProcessInboxMessages();
    /// Gives "failed".
    Task<bool> CollectInboxMessages(const Ids& idList);
    Task<List<Schema::Reward>> GetRewards();
    /// Gives "failed".
    Task<bool> CollectReward(int rewardId);
    Task<Schema::TimerPtr> CollectTimer(Schema::TimerType type);
    /// True when it succeeded.
    Task<bool> SendFtueReward(const std::string& key);
    /// Gives "failed", also when the server declines the link.
    Task<bool> UseReferralLink(const std::string& referrerId);
    /// Gives "failed", also when the server declines the link.
    Task<bool> UseSmartLink(DateTime expirationDateTime, int maxUses,
                            const std::optional<Schema::BalanceParams>& reward, const std::string& uniqKey,
                            const std::string& channelId);

    // Wallet, wheels and store

    /// The object that holds the proofs of the spend, or null.
    Task<Json> ReduceBalance(const std::optional<Schema::BalanceParams>& balanceParams);
    Task<List<Schema::WheelsLot>> GetRouletteWheelLots(const Text& rouletteName);
    /// The lot that was won. `Error` tells a spin that got no answer from one that the server refused.
    Task<HttpTransport::Result<Schema::WheelsLotPtr>> SpinRoulette(const Ids& lotIds, const Text& spinHash,
                                                                   const Text& boostedHash);
    /// `recipient` is the store's receipt.
    Task<HttpTransport::Result<List<Schema::Reward>>> BuyShopItem(Schema::PlatformType platformType,
                                                                  const Json& recipient, const Text& token);

    // Games and leaderboards

    Task<List<Schema::ScheduledGame>> GetScheduledGames(int limit);
    Task<List<Schema::LeaderboardUser>> GetLeaderboard(int challengeId, const std::string& periodKey,
                                                       const Sectors& sectors, const Text& minigameKey,
                                                       std::optional<DateTime> previousPeriodAt);
    /// Sends the score encrypted, and gives the new leaderboard. The task fails without a usable score key.
    Task<List<Schema::LeaderboardUser>> UpdateScore(std::string minigameKey, DateTime playedAt, int points,
                                                    std::string gameMode, std::string periodKey, Sectors sectors,
                                                    std::string hash, std::optional<DateTime> previousPeriodAt);

    // Profile

    Task<Schema::UserPtr> GetUser(int id);
    Task<Schema::UserPtr> RenameUser(const std::string& nickName, int id);
    /// Gives "failed".
    Task<bool> SubmitEmail(const std::string& email, int id);
    /// Gives "failed". The offset is the time zone's, in hours.
    Task<bool> SubmitOffset(Decimal offset, int id);
    Task<List<Schema::AuthSystem>> GetAuthSystems();
    void UpdateAuthSystem(int systemId, const std::string& token);
    void UpdateFacebookToken(const std::string& token);

    // Friends

    /// The whole result, so that a request that failed is told from a reply without a list.
    Task<HttpTransport::Result<List<Schema::Friendship>>> GetAllFriends();
    /// The task fails when the reply carries no text.
    Task<std::string> AddFriends(Schema::FriendshipsProviderTypes provider, const Texts& ids);
    void RemoveFriends(Schema::FriendshipsProviderTypes provider, const Texts& ids);
    Task<SendFriendGiftResult> SendFriendGift(Schema::UserPtr friendUser);

private:
    template <class T>
    Task<HttpTransport::Result<T>> Query(const Schema::RootQueryTypeQueryBuilder& builder, bool useRootObject = false);
    template <class T>
    Task<HttpTransport::Result<T>> Mutate(const Schema::RootMutationTypeQueryBuilder& builder);

    std::shared_ptr<INetworkConnection> _networkConnection;
    CancellationSource _cancellationTokenSource;
};

bool ReadJson(const Json& json, ServerProtocol::InitialRequest& state);

}  // namespace Lobby::Connection
