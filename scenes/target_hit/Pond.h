/// Where the game stands: a boardwalk over a pond, the far bank with the chef's kitchen, the crowd and the sky.
#pragma once

class SceneObject;

namespace TargetHit {

/// Returns the ground that shed knives stick in.
SceneObject& BuildPond();

}  // namespace TargetHit
