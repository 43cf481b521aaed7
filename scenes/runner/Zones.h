/// The runner's physics layers, and the triggers that lie across its lane.
#pragma once

#include "minigames/runner/RunnerLayers.h"

class BoxCollider;
class SceneObject;

namespace Zavrik {

/// The knocked-out goose, which meets nothing but the floor.
inline constexpr auto RagdollLayer = "Ragdoll";

/// Runs at start whichever scene is played; cold, so that it lies apart from the code of the scene itself.
[[gnu::cold]] void RegisterLayers();

/// Makes the object a trigger on that layer, too high to be jumped, from its origin to `depth` further on.
BoxCollider& MakeZone(SceneObject& object, const char* layer, float depth);
/// The same on a new child, named after the layer.
BoxCollider& AddZone(SceneObject& parent, const char* layer, float fromZ, float depth);

}  // namespace Zavrik
