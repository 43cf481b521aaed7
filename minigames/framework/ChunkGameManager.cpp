/*
 * Drops a minigame's stored total on the first launch, and reports lost attempts when there is an
 * analytics service.
 */
#include "minigames/framework/ChunkGameManager.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/analytics/AnalyticsConsts.h"
#include "engine/storage/StoredSettings.h"

void ChunkGameManager::ForgetTotalScoreOnFirstLaunch() {
    // The exchange reads the flag and clears it in one step, so a later call leaves the stored
    // total alone.
    if (std::exchange(*_isFirstLaunch, false)) StoredSettings::Delete(MinigameKey() + TotalScoreKey);
}

// The attempts left are read at the moment of the call, so calling before or after the count
// changes alters what is reported.
void ChunkGameManager::ReportLostAttempt(const std::string& chunkName) {
    if (!_analyticsAggregator) return;
    _analyticsAggregator->GetEvent(AnalyticsConsts::TRAY_GAME_CHUNK_FAIL)
        .AddParam(AnalyticsConsts::CHUNK_NAME, chunkName)
        .AddParam(AnalyticsConsts::MINIGAME_TIME, MinigameTimeSinceStarted())
        .AddParam(AnalyticsConsts::LIFE_COUNT, _attemptsLeft.Value())
        .Send();
}
