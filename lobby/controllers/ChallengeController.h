/// One recurring competition: its current period, its leaderboard, and the submission of scores to it.
#pragma once

#include "engine/time/Calendar.h"
#include "lobby/controllers/BaseController.h"
#include "lobby/controllers/Names.h"
#include "server/connection/ServerProtocol.h"
#include "server/model/ChallengeReactive.h"
#include "server/model/LeaderboardUser.h"
#include "server/model/OnlineNotification.h"

namespace MinigameCommons {
class IMinigameLaunchArgs;
}

namespace Lobby::Controller {

/// The types of challenge.
namespace ChallengeType {
inline constexpr auto Daily = "daily";
inline constexpr auto Weekly = "weekly";
inline constexpr auto Monthly = "monthly";
}  // namespace ChallengeType

class ChallengeController : public BaseController {
public:
    struct LeaderboardList {
        std::vector<Schema::LeaderboardUserPtr> List;
    };
    /// Each receipt is a new one, also when its rows are the same.
    using LeaderboardPtr = std::shared_ptr<const LeaderboardList>;
    using Rows = Connection::ServerProtocol::List<Schema::LeaderboardUser>;

    static constexpr int LeaderboardLifeTimeMinutes = 5;

    /// Whether the record has a start point and a duration. The constructor throws for one that has not.
    static bool HasPeriods(const Schema::Challenge& challenge);

    ChallengeController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                        const Schema::ChallengePtr& challenge, Ref<ServerTimeController> serverTimeController,
                        Ref<RewardController> rewardController, Ref<UserController> userController);

    Schema::ChallengeReactive Challenge;
    /// For the ticker, from the last change of the leaderboard. Null when there is nothing to tell.
    std::shared_ptr<Model::OnlineNotification> LastOnlineNotification;

    /// The current period, by the server's clock.
    const Property<DateTime>& StartTime() const { return _startTime; }
    const Property<DateTime>& EndTime() const { return _endTime; }
    /// "2024-03-05 07:00/2024-03-06 07:00".
    const Property<std::string>& PeriodKey() const { return _periodKey; }
    /// Null while a request runs, and after one that failed.
    const Property<LeaderboardPtr>& CurrentLeaderboard() const { return _currentLeaderboard; }
    /// The player's own row in it, or null.
    const Property<Schema::LeaderboardUserPtr>& CurrentUserRecord() const { return _currentUserRecord; }

    /// Finds the current period, asks for its leaderboard, and runs again when it ends.
    void RefreshTimers();
    int GetDaysCount() const;

    /// Unless forced, does nothing while the last reply is fresh.
    void RequestLeaderboard(bool pIsFriends = false, bool pShowPrevious = false, bool pForce = false);
    Task<Rows> RequestLeaderboardHelper(bool pIsFriends, bool pShowPrevious);
    Task<Rows> RequestPeriodLeaderboard(std::string pPeriodKey, std::vector<Schema::Sector> pSectors);
    Task<Rows> RequestPeriodLeaderboard(const std::string& pPeriodKey, const std::vector<Schema::Sector>& pSectors,
                                        int pChallengeId);
    /// The rows that each milestone covers, and those around the player.
    std::vector<Schema::Sector> GetSectors() const;

    /// True when the server took the score.
    Task<bool> SubmitScore(const MinigameCommons::IMinigameLaunchArgs& launchArgs, std::string minigameName,
                           int points);

    void SaveEnterMinigameTime(DateTime time) { _enterMinigameTime = time; }
    /// The moment against which the server works out each row's change of place.
    std::optional<DateTime> GetEnterMinigameTime() const;

    void ProcessLeaderboardChanges(const LeaderboardPtr& prev, const LeaderboardPtr& current);
    void RefreshCurrentUserRecord(const LeaderboardPtr& list);
    void ResetOnlineNotification() { LastOnlineNotification = nullptr; }

    using BaseController::Dispose;

protected:
    void Dispose(bool disposing) override;

private:
    TimeSpan PeriodLength() const;
    Task<bool> SendScore(std::string hash, std::string minigameName, int points);
    void ClearLeaderboard();
    void ShowRows(const Rows& rows);
    void Notify(const char* messageType, const Schema::LeaderboardUser& player);

    Property<DateTime> _startTime;
    Property<DateTime> _endTime;
    Property<LeaderboardPtr> _currentLeaderboard;
    Property<Schema::LeaderboardUserPtr> _currentUserRecord;
    Property<std::string> _periodKey;
    DateTime _lastLeaderboardReceived = Calendar::Earliest;
    std::optional<DateTime> _enterMinigameTime;
    Ref<ServerTimeController> _serverTimeController;
    Ref<RewardController> _rewardController;
    Ref<UserController> _userController;
    bool _previouslyShowingCurrentLeaderboards = false;
    Subscription _refreshTimerSubscription;
};

}  // namespace Lobby::Controller
