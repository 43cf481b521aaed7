/// The trommel's models and templates: stones, nozzles and their jets, the drum.
#pragma once

#include "engine/Engine.h"
#include "engine/core/EnumNames.h"
#include "minigames/trommel/TrommelKinds.h"

namespace TrommelGame {

/// The drum's measures, in world units. Its axis is the world's z axis, and the player looks along it.
inline constexpr float DrumRadius = 8;
inline constexpr float DrumDepth = 42;
/// Where stones roll, from the axis to their centres.
inline constexpr float StoneTrack = 6.7f;
inline constexpr float StoneRadius = 1.3f;

inline constexpr int StoneLayer = 8;
inline constexpr int BackWallLayer = 9;
inline constexpr int DebrisLayer = 10;

enum class StoneKind { Common, Red, Boss, Bomb };
BOOST_DESCRIBE_ENUM(StoneKind, Common, Red, Boss, Bomb)

SceneObject& StoneTemplate(StoneKind kind);
SceneObject& NozzleTemplate(NozzleType type);
/// The drum with its collider and back wall, turning about the world's z axis.
SceneObject& BuildDrum();

}  // namespace TrommelGame
