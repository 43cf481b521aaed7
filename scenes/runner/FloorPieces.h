/// The templates of the pieces that move the goose without hurting it.
#pragma once

#include "scenes/runner/TrackTables.h"

class Model;

namespace Zavrik {

inline constexpr float JumpLength = 8;
inline constexpr float BeltLength = 6;
/// Units a second that the goose is carried for each unit of a belt's speed.
inline constexpr float BeltFactor = 2.25f;

/// With the hurdle standing half a jump further on.
ObstacleBase& TrampolineTemplate(const ThemeRow& theme, const Model& hurdle);
/// `kind` is BeltAhead or BeltBack.
ObstacleBase& BeltTemplate(PieceKind kind, const ThemeRow& theme);
/// A template that pays nothing, and that star power leaves standing.
ObstacleBase& FixtureTemplate(std::string tag);

}  // namespace Zavrik
