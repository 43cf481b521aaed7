/// The states, modes and gameplay effects of a run.
#pragma once

#include "engine/core/EnumNames.h"

namespace MinigameCommons {

enum class MinigameStates {
    Init,
    Active,
    Rules,
    Pause,
    Results,
    PlayerDeath,  ///< Halted while a continue is on offer.
    Continue,     ///< Like Active to a play object. The run controller never enters it.
    Countdown,
};
BOOST_DESCRIBE_ENUM(MinigameStates, Init, Active, Rules, Pause, Results, PlayerDeath, Continue, Countdown)

enum class MinigameMode {
    Training,
    Challenge,  ///< A ticket was spent on a scheduled game.
};
BOOST_DESCRIBE_ENUM(MinigameMode, Training, Challenge)

/// What analytics call the mode.
const char* AnalyticsToken(MinigameMode mode);

}  // namespace MinigameCommons

using MinigameCommons::MinigameMode;
using MinigameCommons::MinigameStates;

enum class MinigameModificators {
    Immortality,
    Shield,
    TimeSlow,
    GoldVision,
    ForceWave,
    ItemsAdd,
    ForceUp,
    Shield2,
    GoldVision2,
};
