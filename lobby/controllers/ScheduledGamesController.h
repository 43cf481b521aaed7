/// The lobby's list of dated minigames, which is fetched anew with each daily challenge.
#pragma once

#include <map>

#include "engine/time/Task.h"
#include "lobby/controllers/BaseController.h"
#include "lobby/controllers/Names.h"
#include "server/connection/ServerInfo.h"
#include "server/model/ScheduledGameReactive.h"

namespace Lobby::Controller {

class ScheduledGamesController : public BaseController {
public:
    using Game = std::shared_ptr<Schema::ScheduledGameReactive>;

    static constexpr int DEFAULT_SCHEDULED_GAME_COUNT = 7;
    /// Hours by which the cut-off for past games is shifted.
    static constexpr int UtcOffset = -7;
    static constexpr auto DailyTournamentType = "daily";

    ScheduledGamesController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                             const std::vector<Schema::MinigamePtr>& minigames,
                             const std::vector<Schema::ScheduledGamePtr>& scheduledGames,
                             Ref<ServerTimeController> serverTimeController,
                             const Ref<ChallengesController>& challengesController,
                             std::optional<Connection::GameScheduleConfig> gameScheduleConfig);

    const ObservableList<Game>& ScheduledGames() const { return _scheduledGames; }
    /// The whole list, each time it has been rebuilt.
    const Observable<std::vector<Game>>& OnListUpdated() const { return _onListUpdated; }

    /// Null when the id is not listed.
    Game GetByID(int id) const;
    /// The `Name` of the first entry's minigame; empty for an empty list.
    std::string CurrentMinigameName() const;
    /// Empty for an unknown key.
    std::string GetMinigameName(const std::string& pMinigameKey) const;

    /// Drops the games of past days, and applies the version file's overrides.
    void UpdateList(const std::vector<Schema::ScheduledGamePtr>& newList);
    /// Asks the server, and again after ever longer waits while it sends no games.
    Task<> RefreshScheduledGames();
    /// Refreshes the list if it is empty.
    void RequestValidateScheduledGames();

private:
    Schema::MinigamePtr FindMinigame(const std::string& key) const;
    void Append(const Schema::ScheduledGame& game);
    void AppendExtraDay(const std::string& minigameKey);

    ObservableList<Game> _scheduledGames;
    std::map<std::string, Schema::MinigamePtr> _minigames;
    Ref<ServerTimeController> _serverTimeController;
    Subject<std::vector<Game>> _onListUpdated;
    Connection::GameScheduleConfig _gameScheduleConfig;
    int _reconnectAttempts = 0;
    Subscription _reconnectRetryDisposable;
};

}  // namespace Lobby::Controller
