/// The dunk court: the floor, its barriers and crowd, the turning hoop with its shot clock, the springboards and the
/// loose balls.
#pragma once

#include "minigames/dunk/GameController.h"

namespace MinigameCommons {
class MinigameManager;
}

namespace Dunk {

/// The rim's height above the floor, and the ring of springboards round the hoop's foot.
inline constexpr float RimHeight = 7;
inline constexpr float RimRadius = 1.35f;
inline constexpr float SpringboardRing = 7;
/// The barriers stand this far from the middle.
inline constexpr float CourtHalfSize = 19;

void BuildCourt(GameController& game, const Ref<MinigameCommons::MinigameManager>& run);
/// Puts the hoop, the clock and the score effects on the controller.
void BuildHoop(GameController& game);

}  // namespace Dunk
