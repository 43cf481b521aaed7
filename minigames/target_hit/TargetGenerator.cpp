/*
 * Turns the list of tubes into ring meshes and then sets a hit zone on each ring. GenerateMeshes
 * fills meshes and tubeVisuals in step with tubes, and GenerateHitZones reads all of them by the
 * same index, so it has to run second and the order of the lists has to match. A ring begins at
 * the outer radius of the tube before it, which is why the tubes go from the innermost outwards.
 */
#include "minigames/target_hit/TargetGenerator.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace TargetHit {

std::shared_ptr<Mesh> Tube::RenderMesh(SceneObject& parent, float prevRadius) const {
    const float outer = radius, inner = prevRadius, height_ = height;
    const float middle = outer - (outer - inner) / 2;  // The inner wall stands halfway, not at the inner radius.
    const int sides = std::max(sidesAmount, 3);
    // The extra pair repeats the first direction, because at the seam the texture needs a vertex
    // at 1 as well as one at 0. With 32 sides there are 33 pairs, 66 vertices a face and 264 in
    // all.
    const int pairs = sides + 1, faceSize = 2 * sides + 2;

    auto mesh = std::make_shared<Mesh>();
    MeshRenderer& renderer = ShowMesh(parent, mesh, material);
    renderer.OwnMaterial().color = color;
    mesh->Clear();
    mesh->vertices.resize(4 * faceSize);
    mesh->normals.resize(4 * faceSize);
    mesh->uv.resize(4 * faceSize);
    for (int k = 0; k < pairs; ++k) {
        const float angle = 2 * Pi * static_cast<float>(k % sides) / sides;
        const Vec3 way{std::cos(angle), 0, std::sin(angle)};
        const float along = static_cast<float>(k) / sides;
        const auto set = [&](int face, Vec3 first, Vec3 second, Vec3 normal, Vec2 uvFirst, Vec2 uvSecond) {
            // Each face owns a block of faceSize vertices with two for each step round. With 3
            // sides a block is 8, so face 2 at step 1 writes vertices 18 and 19.
            const int at = face * faceSize + 2 * k;
            mesh->vertices[at] = first;
            mesh->vertices[at + 1] = second;
            mesh->normals[at] = mesh->normals[at + 1] = normal;
            mesh->uv[at] = uvFirst;
            mesh->uv[at + 1] = uvSecond;
        };
        const Vec3 up{0, height_, 0};
        set(0, inner * way, outer * way, {0, -1, 0}, {0, along}, {1, along});
        set(1, inner * way + up, outer * way + up, {0, 1, 0}, {0, along}, {1, along});
        set(2, outer * way + up, outer * way, way, {along, 0}, {along, 1});
        set(3, middle * way + up, middle * way, -way, {along, 0}, {along, 1});
    }
    mesh->triangles.reserve(24 * sides);
    for (int face = 0; face < 4; ++face) {
        for (int k = 0; k < sides; ++k) {
            const auto b = static_cast<std::uint32_t>(face * faceSize + 2 * k);
            // The bottom and the inner wall list their corners the other way round, so that the
            // triangles of each face turn towards the normals stored above.
            if (face == 0 || face == 3) {
                mesh->triangles.insert(mesh->triangles.end(), {b + 3, b + 2, b, b + 1, b + 3, b});
            } else {
                mesh->triangles.insert(mesh->triangles.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
            }
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

void TargetGenerator::GenerateMeshes() {
    meshes.clear();
    tubeVisuals.clear();
    for (std::size_t i = 0; i < tubes.size(); ++i) {
        SceneObject& visual = visualsRoot ? visualsRoot->AddChild("Ring") : Object().AddChild("Ring");
        visual.SetLocalScale(1).SetLocalPosition(ringsLocalPosition);
        meshes.push_back(tubes[i].RenderMesh(visual, i == 0 ? 0 : tubes[i - 1].radius));
        tubeVisuals.emplace_back(visual);
    }
}

void TargetGenerator::GenerateHitZones() {
    SceneObject& root = collidersRoot ? *collidersRoot : Object();
    // Stops at the shorter list, and a zone without a template is skipped without shifting the
    // later ones against their rings.
    for (std::size_t i = 0; i < hitZones.size() && i < meshes.size(); ++i) {
        if (!hitZones[i].targetZoneController) continue;
        SceneObject& zone = Instantiate(*hitZones[i].targetZoneController, root);
        zone.SetLocalRotation(NoRotation).SetLocalPosition(ringsLocalPosition);
        if (const Ref<TargetZoneController> controller =
                zone.GetComponentInChildren<TargetZoneController>(Include::Inactive)) {
            // Both point at the visible ring: it is what bounces on a hit, and where the perfect
            // effect appears.
            controller->renderPart = tubeVisuals[i];
            controller->perfectSpawnPoint = tubeVisuals[i];
            controller->setting = hitZones[i].tubeColliderSettings;
        }
        if (const Ref<MeshCollider> collider = zone.GetComponentInChildren<MeshCollider>(Include::Inactive))
            collider->mesh = meshes[i];
    }
}

}  // namespace TargetHit
