/*
 * Finds a scene's physics asset by name, then applies it to the engine's physics or uses it to
 * translate between layer names and numbers. Register only installs a factory; GetSettings loads
 * on the first request and keeps the result, even an empty one. A scene's own names take the
 * numbers from Layers::FirstFree upwards and are preferred to the engine's.
 */
#include "app/ScenePhysicsSettings.h"

#include <algorithm>
#include <map>

#include "engine/core/ClassWide.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

int LayerNames::LayerOf(const std::string& name) const {
    // The first match wins when a name occurs twice. With FirstFree at 8, the entry at index 2
    // gives layer 10.
    const auto found = std::ranges::find(Names, name);
    return found == Names.end() ? Layers::NameToLayer(name)
                                : Layers::FirstFree + static_cast<int>(found - Names.begin());
}

void LayerNames::Ignore(const std::string& a, const std::string& b) {
    const int layerA = LayerOf(a);
    const int layerB = LayerOf(b);
    if (layerA == Layers::Unknown || layerB == Layers::Unknown) {
        throw std::invalid_argument("No layer is named " + (layerA == Layers::Unknown ? a : b));
    }
    // Both orders are set because LoadSettings passes on each ordered pair from its own entry.
    // Layers 8 and 10 set entries 8 * 32 + 10 = 266 and 10 * 32 + 8 = 328.
    collisions.at(layerA * Layers::Count + layerB) = true;
    collisions.at(layerB * Layers::Count + layerA) = true;
}

namespace ScenePhysicsSettings {
namespace {

ClassWide<std::map<std::string, Ref<LayerNames>>> settingsByScene;

std::string ResourceName(const std::string& sceneName) { return "TagManager_" + sceneName; }

}  // namespace

void Register(const std::string& sceneName, LayerNames settings) {
    const auto asset = std::make_shared<LayerNames>(std::move(settings));
    Resources::Register<LayerNames>(ResourceName(sceneName), [asset] { return asset; });
}

Ref<LayerNames> GetSettings(const std::string& sceneName) {
    // The flag, not an empty reference, tells whether to load: a scene without an asset also has
    // an entry.
    const auto [entry, isFirstRequest] = settingsByScene->try_emplace(ResourceName(sceneName));
    if (isFirstRequest) entry->second = Resources::Load<LayerNames>(entry->first);
    return entry->second;
}

void LoadSettings(const std::string& sceneName) {
    const Ref<LayerNames> settings = GetSettings(sceneName);
    if (!settings) return;
    for (int a = 0; a < Layers::Count; ++a) {
        for (int b = 0; b < Layers::Count; ++b) {
            // False entries are passed on too, so that pairs which the scene before had ignored
            // collide again.
            Physics::IgnoreLayerCollision(a, b, settings->collisions[a * Layers::Count + b]);
        }
    }
    Physics::SetGravity(settings->gravity);
}

int NameToLayer(const std::string& sceneName, const std::string& layerName) {
    const Ref<LayerNames> settings = GetSettings(sceneName);
    return settings ? settings->LayerOf(layerName) : Layers::NameToLayer(layerName);
}

std::string LayerToName(const std::string& sceneName, int layerIndex) {
    const Ref<LayerNames> settings = GetSettings(sceneName);
    if (!settings || layerIndex < Layers::FirstFree) return {};
    const size_t entry = layerIndex - Layers::FirstFree;
    return entry < settings->Names.size() ? settings->Names[entry] : std::string();
}

void ApplyToChildren(int layer, SceneObject& transform) {
    // The descent ends at such an object, so default-layer children below it stay as they are. For
    // the same reason a second call cannot move a tree whose root has already left the default
    // layer.
    if (transform.Layer() != Layers::Default) return;
    transform.SetLayer(layer);
    for (const auto& child : transform.Children()) ApplyToChildren(layer, *child);
}

}  // namespace ScenePhysicsSettings
