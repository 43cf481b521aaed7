/// Each scene's own layer names, collision table and gravity.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

class SceneObject;

/// The data asset "TagManager_" + scene name.
struct LayerNames {
    /// Entry i names layer i + 8.
    std::vector<std::string> Names;
    /// True at a * 32 + b when layers a and b do not collide.
    std::array<bool, Layers::Count * Layers::Count> collisions{};
    Vec3 gravity{0, -35, 0};

    /// One of `Names`, else the engine's layer of that name, else -1.
    int LayerOf(const std::string& name) const;
    /// Lets the two pass through each other. Throws for an unknown name.
    void Ignore(const std::string& a, const std::string& b);
};

namespace ScenePhysicsSettings {

/// Supplies a scene's asset. Call it along with Scenes::Register: a scene once found without one stays so.
void Register(const std::string& sceneName, LayerNames settings);

/// Empty when the scene has no asset.
Ref<LayerNames> GetSettings(const std::string& sceneName);
/// Applies the collision table and gravity. Without an asset, those of the scene before stay in force.
void LoadSettings(const std::string& sceneName);

/// The scene's layer of that name, else the engine's, else -1.
int NameToLayer(const std::string& sceneName, const std::string& layerName);
/// The empty text unless the scene names this layer.
std::string LayerToName(const std::string& sceneName, int layerIndex);

/// Puts the tree on `layer`, but for the branches that start with an object whose layer is not the default.
void ApplyToChildren(int layer, SceneObject& transform);

}  // namespace ScenePhysicsSettings
