/*
 * Keeps the list of scheduled games, built from the server's schedule and the configured
 * overrides. UpdateList rebuilds it from scratch, both at construction and after each successful
 * RefreshScheduledGames, and then emits the whole list. A refresh is started by a new daily
 * tournament period, by a validation request while the list is empty, or by the retry timer that a
 * failed refresh sets. The first entry counts as the current game.
 */
#include "lobby/controllers/ScheduledGamesController.h"

#include "engine/math/Math.h"
#include "engine/time/Timers.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/RetrySeconds.h"
#include "lobby/controllers/ServerTimeController.h"

namespace Lobby::Controller {

using std::chrono::days;

ScheduledGamesController::ScheduledGamesController(Ref<Connection::ServerProtocol> protocol,
                                                   Schema::ConfigurationPtr configuration,
                                                   const std::vector<Schema::MinigamePtr>& minigames,
                                                   const std::vector<Schema::ScheduledGamePtr>& scheduledGames,
                                                   Ref<ServerTimeController> serverTimeController,
                                                   const Ref<ChallengesController>& challengesController,
                                                   std::optional<Connection::GameScheduleConfig> gameScheduleConfig)
    : BaseController(std::move(protocol), std::move(configuration)),
      _serverTimeController(std::move(serverTimeController)),
      _gameScheduleConfig(gameScheduleConfig.value_or(
          Connection::GameScheduleConfig{.ScheduledGameQueryCount = DEFAULT_SCHEDULED_GAME_COUNT})) {
    // The minigames must be stored before UpdateList runs, since it looks up overrides among them.
    // For a repeated key the first minigame stays.
    for (const Schema::MinigamePtr& minigame : minigames) _minigames.try_emplace(minigame->Key, minigame);
    UpdateList(scheduledGames);
    challengesController->OnChallengePeriodStarts()
        .Filter([](const std::string& type) { return type == DailyTournamentType; })
        .Subscribe([this] { RefreshScheduledGames(); })
        .AddTo(_lifetime);
}

ScheduledGamesController::Game ScheduledGamesController::GetByID(int id) const {
    const auto found = std::ranges::find(_scheduledGames, id, [](const Game& game) { return game->Id().Value(); });
    return found == _scheduledGames.end() ? nullptr : *found;
}

std::string ScheduledGamesController::CurrentMinigameName() const {
    return _scheduledGames.empty() ? "" : _scheduledGames[0]->Minigame.Name().Value();
}

std::string ScheduledGamesController::GetMinigameName(const std::string& pMinigameKey) const {
    const Schema::MinigamePtr minigame = FindMinigame(pMinigameKey);
    return minigame ? minigame->Name : "";
}

Schema::MinigamePtr ScheduledGamesController::FindMinigame(const std::string& key) const {
    const auto found = _minigames.find(key);
    return found == _minigames.end() ? nullptr : found->second;
}

void ScheduledGamesController::UpdateList(const std::vector<Schema::ScheduledGamePtr>& newList) {
    _scheduledGames.Clear();
    const DateTime cutOff = _serverTimeController->Now() + std::chrono::hours(UtcOffset);
    const std::vector<std::string>& overrides = _gameScheduleConfig.GameOverrides;
    auto nextOverride = overrides.begin();

    for (const Schema::ScheduledGamePtr& scheduled : newList) {
        // Works on a copy, so that an override does not change the minigame in the caller's game.
        Schema::ScheduledGame game = *scheduled;
        if (_gameScheduleConfig.OverrideScheduledGames && nextOverride != overrides.end()) {
            // An override is used up even when the date check below then drops the game, so
            // overrides follow the order of the server's list and not of the kept one.
            if (const Schema::MinigamePtr replacement = FindMinigame(*nextOverride)) {
                game.Minigame = replacement;
                ++nextOverride;
            }
        }
        // A game stays until it is a full day behind the cut-off. With a cut-off of 09:00 on the
        // 10th, one dated 10:00 on the 9th is 23 hours old and stays, while one dated 08:00 is 25
        // hours old and goes. Undated games stay too.
        if (!game.ScheduledDate || cutOff - *game.ScheduledDate < days(1)) Append(game);
    }
    // Overrides left over extend the list by one day each. With OverrideScheduledGames off, that
    // is all of them.
    for (; nextOverride != overrides.end(); ++nextOverride) AppendExtraDay(*nextOverride);

    _onListUpdated.Emit(_scheduledGames.Snapshot());
}

void ScheduledGamesController::Append(const Schema::ScheduledGame& game) {
    const auto entry = std::make_shared<Schema::ScheduledGameReactive>();
    entry->CopyFrom(std::make_shared<Schema::ScheduledGame>(game));
    _scheduledGames.Add(entry);
}

void ScheduledGamesController::AppendExtraDay(const std::string& minigameKey) {
    const Schema::MinigamePtr minigame = FindMinigame(minigameKey);
    if (!minigame || !minigame->Enabled) return;
    // Both id and date follow from the list so far: after three games, the last with id 41, the
    // new one gets id 42 and a date three days from now. On an empty list it gets id 1 and the
    // present time.
    const int count = _scheduledGames.Count();
    const int lastId = count == 0 ? 0 : _scheduledGames[count - 1]->Id().Value();
    Append({WrappingAdd(lastId, 1), minigame, _serverTimeController->Now() + days(count)});
}

Task<> ScheduledGamesController::RefreshScheduledGames() {
    // Drops a retry that is still waiting, so that a refresh started by another trigger is not
    // followed by an extra one.
    _reconnectRetryDisposable.Dispose();
    const auto games = co_await Protocol->GetScheduledGames(_gameScheduleConfig.ScheduledGameQueryCount);
    // An empty answer counts as a failure like a missing one: the present list is kept and a retry
    // is set.
    if (games && !games->empty()) co_return UpdateList(*games);

    // The attempt number is passed on before it is raised, so the first retry uses 0. The wait
    // also ends with this controller, as its callback uses this.
    _reconnectRetryDisposable = After(RetrySeconds(_reconnectAttempts++), Clock::Real)
                                    .Subscribe([this] { RefreshScheduledGames(); })
                                    .AlsoEndWith(_lifetime);
}

void ScheduledGamesController::RequestValidateScheduledGames() {
    // A list that has entries is taken as valid, whatever their dates.
    if (_scheduledGames.empty()) RefreshScheduledGames();
}

}  // namespace Lobby::Controller
