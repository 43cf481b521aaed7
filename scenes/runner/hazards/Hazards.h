/// The templates of the hazards: how each kind moves, warns and hurts.
#pragma once

#include "scenes/runner/TrackTables.h"

namespace Zavrik {

struct HazardModels;

/// One of the CyclingKinds, which goes through its motion in `seconds`.
ObstacleBase& CyclingHazardTemplate(PieceKind kind, float seconds, const ThemeRow& theme, const HazardModels& models);
/// Hangs over the lane until the goose comes near, and drops just where a goose that runs on would be.
ObstacleBase& FallerTemplate(const ThemeRow& theme, const HazardModels& models);

}  // namespace Zavrik
