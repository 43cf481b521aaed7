/// The knives that the chef throws, and the effects of the game: score texts, stars, the splash of a miss.
#pragma once

#include "engine/Engine.h"

namespace TargetHit {

class ThrowObjectController;

/// The physics layers of the scene. Knives in flight pass through the ground; shed ones stick in it.
inline constexpr auto KnifeLayer = "Knife";
inline constexpr auto KnifeFallLayer = "KnifeFall";
inline constexpr auto GroundLayer = "Ground";
inline constexpr auto TargetLayer = "Target";

/// A kitchen knife, or a heavier cleaver.
ThrowObjectController& KnifeTemplate(bool cleaver);

/// "+N" rising from a hit; a doubled score shows "+N x2" in another colour.
SceneObject& ScoreTextTemplate(int score, bool doubled);
/// A burst of gold for each level of the multiply bonus.
SceneObject& MultiplyTemplate();
/// Confetti for a special knife in the bullseye.
SceneObject& PerfectTemplate();
/// A puff where a knife in flight is taken away.
SceneObject& PoofTemplate();
/// A splash and a red cross where a knife has fallen into the pond, `killDepth` below it.
SceneObject& FailTemplate(float killDepth);

}  // namespace TargetHit
