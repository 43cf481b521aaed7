/*
 * Keeps a graphic's triangles and rebuilds them on demand. Setters mark them dirty, and EditMesh,
 * which the other paths go through, builds them if they are dirty or the rectangle has changed.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Clipping.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/MeshEffect.h"

void Graphic::SetColor(Color color) {
    if (color != _color) SetMeshDirty();
    _color = color;
}

void Graphic::SetAlpha(float alpha) { SetColor({_color.r, _color.g, _color.b, alpha}); }

const UIMesh& Graphic::GetMesh() { return EditMesh(); }

std::vector<Vec2> Graphic::MaskOutline() {
    std::vector<Vec2> points;
    for (const UIVertex& vertex : GetMesh().vertices) points.emplace_back(vertex.position);
    return detail::ConvexHull(std::move(points));
}

void Graphic::SetPixelsPerUnit(float pixelsPerUnit) {
    if (pixelsPerUnit != _pixelsPerUnit) SetMeshDirty();
    _pixelsPerUnit = pixelsPerUnit;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
    const Rect rect = Layout().LocalRect();
    mesh.AddRect(rect.Min(), rect.Max(), {0, 0}, {1, 1}, {.color = _color});
}

UIMesh& Graphic::EditMesh() {
    const Rect rect = Layout().LocalRect();
    if (!_meshDirty && rect == _meshRect) return _mesh;
    // Cleared before building, so that a SetMeshDirty call made during the build still counts for
    // the next use.
    _meshDirty = false;
    _meshRect = rect;

    _mesh.Clear();
    OnPopulateMesh(_mesh);
    // Each effect works on what the ones before it left.
    for (const auto& effect : detail::EnabledComponents<MeshEffect>(Object())) effect->ModifyMesh(_mesh);
    OnMeshRebuilt();
    return _mesh;
}
