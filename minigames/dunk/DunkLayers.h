/// The dunk court's physics layers, by the names that its colliders are put on.
#pragma once

namespace Dunk::DunkLayers {

inline constexpr auto Player = "player";
inline constexpr auto Ball = "ball";
inline constexpr auto Hoop = "hoop";               ///< The rim.
inline constexpr auto HoopShield = "hoop_shield";  ///< The backboard.
inline constexpr auto HoopScore = "hoop_score";    ///< The triggers that tell a basket.
inline constexpr auto Wall = "wall";  ///< Where loose balls rebound: the engine's layer, not one of the scene's own.

// The hoop's triggers are told apart by their names.
inline constexpr auto PreScoreTrigger = "PreScoreTrigger";  ///< Above the rim.
inline constexpr auto ScoreTrigger = "ScoreTrigger";        ///< Below it.
inline constexpr auto BackboardTarget = "BackboardTarget";

/// The layer of that name in the dunk scene; -1 when it names none.
int Of(const char* name);

}  // namespace Dunk::DunkLayers
