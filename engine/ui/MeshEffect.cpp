/*
 * Each setter stores its value and marks the graphic on the same object dirty, so that the mesh is
 * built anew and passes through ModifyMesh. Shadow adds one tinted copy of the mesh for each
 * displacement, and Outline differs just in giving four of them.
 */
#include "engine/ui/MeshEffect.h"

#include <span>
#include <utility>

#include "engine/ui/Graphic.h"

void MeshEffect::SetGraphicDirty() {
    if (const auto graphic = GetComponent<Graphic>()) graphic->SetMeshDirty();
}

void Shadow::SetEffectColor(Color color) {
    _color = color;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(Vec2 distance) {
    _distance = distance;
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
    _useGraphicAlpha = use;
    SetGraphicDirty();
}

// The copies are painted first but stored last, so that a character's vertex index still finds its own quad.
void Shadow::ModifyMesh(UIMesh& mesh) {
    // Copied before the loop, or each pass would also duplicate the copies before it. A quad of 4
    // vertices under Outline ends up with 20, its own still being 0 to 3.
    const UIMesh original = mesh;
    mesh.indices.clear();
    for (const Vec2& displacement : Displacements()) {
        const std::size_t first = mesh.Append(original);
        for (UIVertex& vertex : std::span(mesh.vertices).subspan(first)) {
            // Read before the colour is overwritten below: a vertex alpha of 0.5 and an effect
            // alpha of 0.5 give 0.25.
            const float alpha = _useGraphicAlpha ? vertex.color.ToColor().a : 1;
            vertex.position += Vec3(displacement, 0);
            vertex.color = Color(_color.r, _color.g, _color.b, _color.a * alpha);
        }
    }
    mesh.indices.insert(mesh.indices.end(), original.indices.begin(), original.indices.end());
}

std::vector<Vec2> Outline::Displacements() const {
    const Vec2 distance = EffectDistance();
    return {distance, -distance, {distance.x, -distance.y}, {-distance.x, distance.y}};
}
