// The numbers of a run: its score, game data and result, the stored totals, and what analytics hear of them.
#include "app/analytics/AnalyticsAggregator.h"
#include "engine/storage/StoredSettings.h"
#include "minigames/framework/MinigameManager.h"

namespace MinigameCommons {
namespace {

// One count shared by every game, unlike the totals, whose keys begin with the game's key.
constexpr auto RunCountKey = "minigames_count";

/// Gives the new total.
int AddToStored(const std::string& key, int amount) {
    // The sum wraps on overflow instead of being undefined.
    const int total = WrappingAdd(StoredSettings::GetInt(key), amount);
    StoredSettings::SetInt(key, total);
    return total;
}

}  // namespace

void MinigameManager::AddScores(int amount, Ref<IMinigameScoresEmitter> emitter) {
    // Tests the state and not IsFinished, so points that arrive between FinishGame and Results
    // still count.
    if (IsIn(MinigameStates::Results)) return;

    const int multiplier = _scoreMultiplier.Value();
    if (multiplier > 1) _tallyOfTimesTwoScoreCountFromBooster += amount / multiplier;
    // With amount 10 and multiplier 2 the score rises by 20, while the event below carries 10. The
    // score is set first, so listeners to the event already read the new total.
    _score.Set(WrappingAdd(_score.Value(), WrappingMultiply(amount, multiplier)));
    _onScoreEmitted.Emit({amount, std::move(emitter)});
}

int MinigameManager::GetGameDataParam(const std::string& paramName) const {
    // Uses find because operator[] would insert the missing name, and can't be called on a const
    // map.
    const auto found = _minigameData.find(paramName);
    return found == _minigameData.end() ? 0 : found->second;
}

void MinigameManager::IncreaseGameDataParam(const std::string& paramName, int amount) {
    SetGameDataParam(paramName, WrappingAdd(GetGameDataParam(paramName), amount));
}

// The daily and weekly figures go in as held, without this run's score worked in.
std::shared_ptr<IMinigameResult> MinigameManager::MakeResult() const {
    auto result = std::make_shared<MinigameResult>();
    result->SetMode(_mode.Value());
    result->SetTokensCollected(_score.Value());
    result->SetTokensBest(_currentDailyScore);
    result->SetTotalWeeklyTokens(_currentWeeklyScore);
    return result;
}

// Each call counts, so passing the same result twice adds its score and a run twice.
void MinigameManager::CollectFinishGameData(const std::shared_ptr<IMinigameResult>& result) {
    if (!result) return;

    const int score = result->TokensCollected();
    // The key "CitySmash" gives "CitySmash_total_score". The event below names its parameter by
    // MinigameName instead, which is set separately.
    const int totalScore = AddToStored(MinigameKey() + TotalScoreKey, score);
    const int runCount = AddToStored(RunCountKey, 1);
    // Comes after the totals are stored, so they grow even without analytics.
    if (!_analyticsAggregator) return;

    // With 50 held for the day, 200 for the week and a run of 70, the event reports 70 (the
    // larger) and 270 (the sum). The run count already includes this run.
    _analyticsAggregator->GetEvent(AnalyticsConsts::MINIGAME_FINISH)
        .AddParam(AnalyticsConsts::MINIGAME_NAME, MinigameName())
        .AddParam(AnalyticsConsts::MINIGAMES_COUNT, runCount)
        .AddParam(AnalyticsConsts::MINIGAME_SCORE, score)
        .AddParam(AnalyticsConsts::MINIGAME_TIME, MinigameTimeSinceStarted())
        .AddParam(AnalyticsConsts::SCORE_FROM_DOUBLE_POINTS, _tallyOfTimesTwoScoreCountFromBooster)
        .AddParam(MinigameName() + TotalScoreKey, totalScore)
        .AddParam(AnalyticsConsts::SCORE_DAILY, std::max(_currentDailyScore, score))
        .AddParam(AnalyticsConsts::SCORE_WEEKLY, WrappingAdd(score, _currentWeeklyScore))
        .AddParam(AnalyticsConsts::TOKEN_FIELD, AnalyticsToken(LaunchMode()))
        .Send();
    // Follows Send, so the finish event goes out before the session's ID is changed.
    _analyticsAggregator->ChangeSessionMinigameID(false);
}

// Reads the arguments and not _mode, so a change to _mode during the run doesn't alter it. Without
// arguments the run counts as Training.
MinigameMode MinigameManager::LaunchMode() const { return _launchArgs ? _launchArgs->Mode() : MinigameMode::Training; }

// Only reads the stored count of rules shown; raising it is left to others.
void MinigameManager::ReportRules(const char* eventName) {
    if (!_analyticsAggregator) return;
    _analyticsAggregator->GetEvent(eventName)
        .AddParam(AnalyticsConsts::MINIGAME_NAME, MinigameName())
        .AddParam(AnalyticsConsts::TUTORIAL_COUNT, StoredSettings::GetInt(MinigameKey() + ShowGameRulesKey))
        .AddParam(AnalyticsConsts::TOKEN_FIELD, AnalyticsToken(_mode.Value()))
        .Send();
}

// Reads the run count without raising it: with 4 stored, the start reports 4 and the finish 5.
void MinigameManager::ReportStart() {
    if (!_analyticsAggregator) return;
    _analyticsAggregator->GetEvent(AnalyticsConsts::MINIGAME_START)
        .AddParam(AnalyticsConsts::MINIGAME_NAME, MinigameName())
        .AddParam(AnalyticsConsts::MINIGAMES_COUNT, StoredSettings::GetInt(RunCountKey))
        .AddParam(AnalyticsConsts::TOKEN_FIELD, AnalyticsToken(LaunchMode()))
        .Send();
}

}  // namespace MinigameCommons
