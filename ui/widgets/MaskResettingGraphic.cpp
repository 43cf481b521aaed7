/*
 * Replaces an object's mask at creation, and gives derived graphics the two steps of copying a
 * mesh: first its vertices, then its triangles.
 */
#include "ui/widgets/MaskResettingGraphic.h"

#include "engine/graphics/Mesh.h"
#include "engine/ui/Mask.h"

void MaskResettingGraphic::OnCreate() {
    Graphic::OnCreate();
    const Ref<Mask> old = GetComponent<Mask>();
    if (!old) return;
    Mask& fresh = Object().AddComponent<Mask>();
    // Read before the old mask is switched off below.
    fresh.SetEnabled(old->Enabled());
    fresh.showMaskGraphic = old->showMaskGraphic;
    old->SetEnabled(false);
    Destroy(old);
}

UIVertex& MaskResettingGraphic::AddTinted(UIMesh& drawn, const Mesh& source, size_t vertex, Vec2 position) const {
    UIVertex added{};
    added.position = Vec3(position, 0);
    added.color = vertex < source.colors.size() ? source.colors[vertex].ToColor() * GetColor() : GetColor();
    // The reference holds only until the next vertex is added.
    return drawn.vertices[drawn.AddVertex(added)];
}

void MaskResettingGraphic::AddTriangles(UIMesh& drawn, const Mesh& source) {
    const auto& indices = source.triangles;
    // Indices are copied unchanged, so `drawn` must hold the source's vertices from index 0 in
    // their order.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) drawn.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
}
