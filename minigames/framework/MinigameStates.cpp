/*
 * Picks the analytics word for a mode: TICKET for Challenge, TRAINING for anything else.
 */
#include "minigames/framework/MinigameStates.h"

#include "app/analytics/AnalyticsConsts.h"

const char* MinigameCommons::AnalyticsToken(MinigameMode mode) {
    return mode == MinigameMode::Challenge ? AnalyticsConsts::TICKET : AnalyticsConsts::TRAINING;
}
