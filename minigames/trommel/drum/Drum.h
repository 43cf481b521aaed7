/// The drum and its dressing: it turns, drags the stones that touch it along, and takes the look of the game's mode.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/core/ClassWide.h"
#include "minigames/framework/MinigameStates.h"

struct Material;
struct Mesh;
class MeshRenderer;

namespace TrommelGame {

class GameManager;

/// On the drum's collider; `rotationPart` is what is seen to turn.
class TrommelController : public Component {
public:
    float rotationSpeed = 30;  ///< Degrees a second.
    float rotationSpeedFactor = 1;
    Ref<SceneObject> rotationPart;

    float Angle() const { return angle; }

    void OnFrame() override;
    void OnCollisionStay(const Collision& collision) override;

private:
    float angle = 0;
};

class TrommelVisualSwitcher : public Component, public IDependency {
public:
    struct ModeSettings {
        MinigameMode Mode = MinigameMode::Training;
        std::shared_ptr<Mesh> InsideMesh;
        std::shared_ptr<Material> Material;
        std::shared_ptr<Mesh> backgroundMesh;
        std::shared_ptr<::Material> backgroundMaterial;
    };

    Ref<MeshRenderer> insideMeshRenderrer, outsideMeshRenderrer, backgroundMeshRenderrer;
    std::vector<ModeSettings> modesSettings;

    /// A mode without settings leaves the look as it is.
    void SetGameMode(MinigameMode mode);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};

/// Keeps a list of dirt to wash; nothing adds to it.
class DirtSpawner : public Component {
public:
    struct GameplayCase {
        std::vector<Ref<SceneObject>> templates;
        std::vector<Vec2> scales;
        float inBurstDelay = 0;
    };

    Ref<SceneObject> spawnPoint;
    std::vector<GameplayCase> cases;
    float startSpeed = 0;
    float delay = 0;
    int maxDirtCount = 0;
    std::vector<Ref<SceneObject>> spawnPoints;
    int currentCount = 0;
    static inline ClassWide<std::vector<Ref<SceneObject>>> spawnedObjects;

    static bool hasDirt() { return !spawnedObjects->empty(); }
    static std::vector<Ref<SceneObject>> GetInRadius(Vec3 point, float radius);

    void OnFrame() override;
};

}  // namespace TrommelGame
