/// Builds the rings of the target: a flat ring mesh for each tube, from its inner to its outer radius, and a hit zone
/// for each ring that takes the ring's mesh as its collider.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "minigames/target_hit/TargetZones.h"

struct Material;
struct Mesh;

namespace TargetHit {

struct Tube {
    float height = 0.2f;
    int sidesAmount = 32;
    float radius = 1;  ///< Outer.
    std::shared_ptr<Material> material;
    Color color = Color::White;

    float Radius() const { return radius; }
    /// Gives `parent` a renderer for the ring between `prevRadius` and `radius`, and returns its mesh.
    std::shared_ptr<Mesh> RenderMesh(SceneObject& parent, float prevRadius) const;
};

struct TubeCollider {
    TubeColliderSettings tubeColliderSettings;
    Ref<SceneObject> targetZoneController;  ///< A template with a zone and a mesh collider in it.
};

class TargetGenerator : public Component {
public:
    Ref<SceneObject> visualsRoot;
    Ref<SceneObject> collidersRoot;
    Vec3 ringsLocalPosition{0};
    std::vector<Tube> tubes;             ///< Innermost first.
    std::vector<TubeCollider> hitZones;  ///< In the same order.
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<Ref<SceneObject>> tubeVisuals;

    void GenerateMeshes();
    /// Needs the meshes, at least one for each zone.
    void GenerateHitZones();
};

}  // namespace TargetHit
