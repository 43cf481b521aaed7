/*
 * Follows one repeating challenge: it works out the current period, fetches that period's
 * leaderboard, submits scores and notes changes on the podium. RefreshTimers sets the period and
 * its key, requests the list and arms itself again for the period's end. Requests and score
 * submissions clear the shown list, await the server, publish the rows that came and compare them
 * with the list saved beforehand. The player's own record follows _currentLeaderboard through a
 * subscription.
 */
#include "lobby/controllers/ChallengeController.h"

#include "app/text/TextProvider.h"
#include "engine/time/Timers.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/UserController.h"
#include "minigames/framework/MinigameLaunchArgs.h"

namespace Lobby::Controller {

using Schema::LeaderboardUserPtr;
using Schema::Sector;
using std::chrono::minutes;

namespace {

constexpr int RowsAroundPlayer = 25;
constexpr int PodiumPlaces = 3;

// The key joins both ends of the period with a slash, to the minute. The end is the start plus the
// length, so one period's end equals the next one's start.
std::string KeyOfPeriod(DateTime start, TimeSpan length) {
    constexpr auto pattern = "yyyy-MM-dd HH:mm";
    return Calendar::Format(start, pattern) + "/" + Calendar::Format(start + length, pattern);
}

Sector PositionSector(Schema::SectorTypes type, std::string label, int up, int down) {
    Sector sector;
    sector.Type = type;
    sector.Label = std::move(label);
    sector.Up = up;
    sector.Down = down;
    sector.ValueType = Schema::ValueTypes::Position;
    return sector;
}

Sector FriendsSector() {
    Sector sector;
    sector.Type = Schema::SectorTypes::Friends;
    return sector;
}

LeaderboardUserPtr FindRow(const std::vector<LeaderboardUserPtr>& rows, int playerId) {
    const auto found = std::ranges::find(rows, playerId, &Schema::LeaderboardUser::Id);
    return found == rows.end() ? nullptr : *found;
}

// Splits a list into first place and the places down to PodiumPlaces. The leader stays null when
// no row has position 1, and shared places can give more than two runners-up.
struct Podium {
    explicit Podium(const ChallengeController::LeaderboardList& leaderboard) {
        for (const LeaderboardUserPtr& row : leaderboard.List) {
            if (row->Position == 1) {
                leader = row;
            } else if (row->Position <= PodiumPlaces) {
                runnersUp.push_back(row);
            }
        }
    }

    LeaderboardUserPtr leader;
    std::vector<LeaderboardUserPtr> runnersUp;
};

}  // namespace

// RefreshTimers relies on both conditions: it dereferences the start and divides by the duration,
// which must not be zero.
bool ChallengeController::HasPeriods(const Schema::Challenge& challenge) {
    return challenge.StartPoint && challenge.Duration >= 1;
}

ChallengeController::ChallengeController(Ref<Connection::ServerProtocol> protocol,
                                         Schema::ConfigurationPtr configuration, const Schema::ChallengePtr& challenge,
                                         Ref<ServerTimeController> serverTimeController,
                                         Ref<RewardController> rewardController, Ref<UserController> userController)
    : BaseController(std::move(protocol), std::move(configuration)),
      _serverTimeController(std::move(serverTimeController)),
      _rewardController(std::move(rewardController)),
      _userController(std::move(userController)) {
    if (!challenge || !HasPeriods(*challenge)) throw std::invalid_argument("A challenge needs a start and a duration");
    Challenge.CopyFrom(challenge);
    Challenge.CopyFromPartial(challenge);
    RefreshTimers();
    _currentLeaderboard.Subscribe([this](const LeaderboardPtr& list) { RefreshCurrentUserRecord(list); })
        .AddTo(_lifetime);
}

TimeSpan ChallengeController::PeriodLength() const { return minutes(Challenge.Duration().Value()); }

void ChallengeController::RefreshTimers() {
    const DateTime now = _serverTimeController->Now();
    // The start point is given in the challenge's local time, so subtracting the offset yields
    // UTC: 00:00 at offset 3 becomes 21:00 the day before.
    const DateTime firstStart = *Challenge.StartPoint().Value() - std::chrono::hours(Challenge.UtcOffset().Value());
    // The division drops the unfinished period. With a 24-hour period and now 50 hours after
    // firstStart, 50 / 24 gives 2, so the period starts at hour 48 and ends at hour 72.
    const DateTime start = firstStart + (now - firstStart) / PeriodLength() * PeriodLength();

    _startTime.Set(start);
    _endTime.Set(start + PeriodLength());
    _periodKey.Set(KeyOfPeriod(start, PeriodLength()));
    // Comes after the key is set, because the request reads _periodKey. It is forced, since a
    // recent reply may belong to the period that has just ended.
    RequestLeaderboard(/*pIsFriends=*/false, /*pShowPrevious=*/false, /*pForce=*/true);

    _refreshTimerSubscription = After(TotalSeconds(_endTime.Value() - now), Clock::Real)
                                    .Subscribe([this] { RefreshTimers(); })
                                    .AlsoEndWith(_lifetime);
}

// Derived from the challenge type and not from Duration, so it has no part in the period's bounds.
int ChallengeController::GetDaysCount() const {
    if (Challenge.Type().Value() == ChallengeType::Weekly) return 7;
    if (Challenge.Type().Value() == ChallengeType::Monthly) return 28;
    return 1;
}

void ChallengeController::RequestLeaderboard(bool pIsFriends, bool pShowPrevious, bool pForce) {
    // Freshness is judged by time alone: an unforced call is dropped even if it asks for a
    // different kind of list from the last one.
    const bool isFresh = _serverTimeController->Now() - _lastLeaderboardReceived < minutes(LeaderboardLifeTimeMinutes);
    if (pForce || !isFresh) RequestLeaderboardHelper(pIsFriends, pShowPrevious);
}

Task<ChallengeController::Rows> ChallengeController::RequestLeaderboardHelper(bool pIsFriends, bool pShowPrevious) {
    const std::string key =
        pShowPrevious ? KeyOfPeriod(_startTime.Value() - PeriodLength(), PeriodLength()) : _periodKey.Value();
    // Podium changes make sense only between two lists of the current standings. If either one
    // shows friends or the previous period, previous stays null and no comparison is made.
    const bool isCurrent = !pIsFriends && !pShowPrevious;
    const LeaderboardPtr previous =
        isCurrent && _previouslyShowingCurrentLeaderboards ? _currentLeaderboard.Value() : nullptr;

    // Clears _currentLeaderboard, which is why previous had to be taken before this call.
    const Rows rows = co_await RequestPeriodLeaderboard(key, pIsFriends ? std::vector{FriendsSector()} : GetSectors());
    _previouslyShowingCurrentLeaderboards = isCurrent;
    ShowRows(rows);
    ProcessLeaderboardChanges(previous, _currentLeaderboard.Value());
    co_return rows;
}

// The arguments are taken by value so that they live in the coroutine's frame while it is
// suspended, even if the caller's own are gone.
Task<ChallengeController::Rows> ChallengeController::RequestPeriodLeaderboard(std::string pPeriodKey,
                                                                              std::vector<Sector> pSectors) {
    const Rows rows = co_await RequestPeriodLeaderboard(pPeriodKey, pSectors, Challenge.Id().Value());
    _lastLeaderboardReceived = _serverTimeController->Now();
    co_return rows;
}

// Not a coroutine: it clears the list at once and hands back the protocol's task. It leaves
// _lastLeaderboardReceived alone; the overload without a challenge id sets that when the reply
// arrives.
Task<ChallengeController::Rows> ChallengeController::RequestPeriodLeaderboard(const std::string& pPeriodKey,
                                                                              const std::vector<Sector>& pSectors,
                                                                              int pChallengeId) {
    ClearLeaderboard();
    return Protocol->GetLeaderboard(pChallengeId, pPeriodKey, pSectors, std::nullopt, GetEnterMinigameTime());
}

std::vector<Sector> ChallengeController::GetSectors() const {
    std::vector<Sector> sectors;
    for (const Schema::InboxMilestonePtr& milestone : Challenge.InboxMilestones()) {
        const auto bound = [&](size_t index) {
            return index < milestone->Bounds.size() ? milestone->Bounds[index] : 0;
        };
        // Bounds {10, 25} ask for Value 10, Up 0 and Down 25; with {10} alone the missing second
        // bound counts as 0.
        sectors.push_back(PositionSector(Schema::SectorTypes::Bound, milestone->Name, 0, bound(1)));
        sectors.back().Value = bound(0);
    }
    sectors.push_back(PositionSector(Schema::SectorTypes::Current, "current-user", RowsAroundPlayer, RowsAroundPlayer));
    return sectors;
}

Task<bool> ChallengeController::SubmitScore(const IMinigameLaunchArgs& launchArgs, std::string minigameName,
                                            int points) {
    return SendScore(launchArgs.TicketHash().value_or(""), std::move(minigameName), points);
}

Task<bool> ChallengeController::SendScore(std::string hash, std::string minigameName, int points) {
    // Holding the shared pointer keeps the old standings alive for the comparison after
    // ClearLeaderboard drops them.
    const LeaderboardPtr previous = _currentLeaderboard.Value();
    ClearLeaderboard();

    const Rows rows =
        co_await Protocol->UpdateScore(minigameName, _serverTimeController->Now(), points, /*gameMode=*/"",
                                       _periodKey.Value(), GetSectors(), hash, GetEnterMinigameTime());
    ShowRows(rows);
    ProcessLeaderboardChanges(previous, _currentLeaderboard.Value());
    _lastLeaderboardReceived = _serverTimeController->Now();
    // True means that the server returned rows; without them the list stays cleared.
    co_return rows.has_value();
}

std::optional<DateTime> ChallengeController::GetEnterMinigameTime() const {
    constexpr minutes leastAge(1);
    // An entry less than a minute old is moved back by one minute: entered 20 seconds ago, it is
    // reported as 80 seconds ago. An entry from 5 minutes ago is returned unchanged, and no entry
    // stays empty.
    const bool isRecent = _enterMinigameTime && _serverTimeController->Now() - *_enterMinigameTime < leastAge;
    return isRecent ? *_enterMinigameTime - leastAge : _enterMinigameTime;
}

// The notification goes with the list it was drawn from, so one that is still pending does not
// outlast the next request.
void ChallengeController::ClearLeaderboard() {
    ResetOnlineNotification();
    _currentLeaderboard.Set(nullptr);
}

void ChallengeController::ShowRows(const Rows& rows) {
    // Missing rows change nothing here, which leaves the null set by ClearLeaderboard.
    if (rows) _currentLeaderboard.Set(std::make_shared<LeaderboardList>(*rows));
}

// Reports one change at most, a new leader first. If 7 led 8 and 9, and now 8 leads 7 and 9, just
// 8 is reported; if 7 still leads but 12 has replaced 9, 12 is.
void ChallengeController::ProcessLeaderboardChanges(const LeaderboardPtr& prev, const LeaderboardPtr& current) {
    if (!prev || !current) return;
    const Podium before(*prev);
    const Podium now(*current);

    if (before.leader && now.leader && before.leader->Id != now.leader->Id) {
        return Notify("ChallengeLeaderChanged{CurrentMinigame}", *now.leader);
    }
    for (const LeaderboardUserPtr& row : now.runnersUp) {
        if (!FindRow(before.runnersUp, row->Id)) return Notify("PlayerEnteredTop3InDailyChallenge", *row);
    }
}

void ChallengeController::Notify(const char* messageType, const Schema::LeaderboardUser& player) {
    // A new object is made for each notification, so a holder of the previous pointer does not see
    // its contents change.
    LastOnlineNotification = std::make_shared<Model::OnlineNotification>();
    LastOnlineNotification->MessageType = messageType;
    LastOnlineNotification->ChallengeType = Challenge.Type().Value();
    LastOnlineNotification->Args["USERNAME1"] = TextProvider::GetNickname(player.Nickname, player.Id);
}

void ChallengeController::RefreshCurrentUserRecord(const LeaderboardPtr& list) {
    // The record becomes null when the list is cleared and also when the player has no row in it.
    _currentUserRecord.Set(list ? FindRow(list->List, _userController->User.Id().Value()) : nullptr);
}

void ChallengeController::Dispose(bool disposing) {
    if (disposing) {
        Challenge.Dispose();
        _startTime.Dispose();
        _endTime.Dispose();
        _currentLeaderboard.Dispose();
        _currentUserRecord.Dispose();
        _periodKey.Dispose();
    }
    BaseController::Dispose(disposing);
}

}  // namespace Lobby::Controller
