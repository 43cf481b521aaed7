/// The goose who carries the target on a pole, and the chef who throws at it.
#pragma once

#include "engine/Engine.h"

class Animator;

namespace TargetHit {

class ChefController;
class Flipping;
class TargetGenerator;

/// Ring radii, innermost first, and each ring's points.
inline constexpr float RingRadii[] = {0.8f, 1.6f, 2.4f};
inline constexpr int RingScores[] = {5, 3, 1};
/// Where the rings stand above the goose's feet.
inline constexpr float UmbrellaHeight = 4.6f;

struct Carrier {
    SceneObject& root;      ///< Moves along the rail.
    SceneObject& umbrella;  ///< Where the knives aim.
    Animator& goose;
    Flipping& flipper;
    TargetGenerator& generator;
};

/// The goose with her umbrella, at the origin of a new object. The rings are built, but not their zones.
Carrier BuildCarrier();
/// Behind his counter, this far back.
ChefController& BuildChef(float depth);

}  // namespace TargetHit
