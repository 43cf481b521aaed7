/// The frame that every hazard is built on.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/SceneObject.h"

class Animator;
class Model;

namespace Zavrik {

class ObstacleAnimationModifier;
class ObstacleBase;

/// The clip events that a rig listens for.
namespace HazardEvent {
inline constexpr auto Noise = "Noise";
inline constexpr auto Burst = "Burst";      ///< Of the particles given to AddBurst.
inline constexpr auto Falling = "Falling";  ///< From here it crushes...
inline constexpr auto Landed = "Landed";    ///< ...and from here it only knocks out again.
}  // namespace HazardEvent

/// Fills in an obstacle's template. It pays when it is passed, and its depth is marked on the floor, so that the player
/// sees where it is safe to stand.
class HazardRig {
public:
    /// The path of the part that moves and hurts.
    static constexpr auto Mover = "Mover";

    HazardRig(ObstacleBase& obstacle, float depth);

    /// Shows the parts that stand still.
    void AddFrame(const Model& model);
    /// Makes the moving part, with a lethal box on that layer and a larger one for near misses.
    SceneObject& AddMover(const Model& model, Vec3 position, const char* layer, Vec2 size, Vec2 center);
    void AddBurst(ParticleSettings settings, Vec3 position);
    void SetClip(const Clip& clip);

    SceneObject& root;

private:
    ObstacleBase& _obstacle;
    Animator& _animator;
    float _depth;
};

}  // namespace Zavrik
