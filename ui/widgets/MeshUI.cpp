/*
 * Lays a mesh out as a band between two slanted sides and tests pointer hits against the same
 * sides. OnPopulateMesh stores the four corners that IsRaycastLocationValid reads.
 */
#include "ui/widgets/MeshUI.h"

#include <cmath>

#include "engine/graphics/Mesh.h"
#include "engine/ui/LayoutTransform.h"

namespace {

constexpr float Upright = 90;

/// How far a left side has moved inwards at height `y`. A right side is the same upside down.
float Inset(float angle, float y, float height) {
    // At 45 degrees and a height of 100 the bottom stays and the top moves in by 100. At 135 it is
    // the other way round, so the inset is not negative.
    if (angle < Upright) return y / std::tan(Radians(angle));
    return std::tan(Radians(angle - Upright)) * (height - y);
}

}  // namespace

void MeshUI::ChangeMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    SetMeshDirty();
}

bool MeshUI::IsRaycastLocationValid(Vec2 sp, const Camera* eventCamera) {
    GetMesh();  // Brings the corners up to date, even if nothing has been drawn.
    const Vec2 point = Layout().ScreenToLocal(sp, eventCamera).value_or(Vec2(0));
    return IsLeftOfTheLine(_rightUpEdge, _rightDownEdge, point) && IsLeftOfTheLine(_leftDownEdge, _leftUpEdge, point);
}

bool MeshUI::IsLeftOfTheLine(Vec2 a, Vec2 b, Vec2 p) {
    // The order of the ends matters: a = (0, 0), b = (0, 1) and p = (1, 0) give 1, and swapped
    // ends give -1. A point on the line gives 0 and fails.
    return (b.y - a.y) * (p.x - a.x) - (b.x - a.x) * (p.y - a.y) > 0;
}

void MeshUI::OnPopulateMesh(UIMesh& mesh) {
    if (!_mesh) return;
    const Rect rect = Layout().LocalRect();
    const auto leftInset = [&](float y) { return Inset(_leftAngle, y, rect.height); };
    const auto rightInset = [&](float y) { return Inset(_rightAngle, rect.height - y, rect.height); };
    _leftDownEdge = rect.Min() + Vec2(leftInset(0), 0);
    _leftUpEdge = rect.Min() + Vec2(leftInset(rect.height), rect.height);
    _rightUpEdge = rect.Min() + Vec2(rect.width - rightInset(rect.height), rect.height);
    _rightDownEdge = rect.Min() + Vec2(rect.width - rightInset(0), 0);

    const Vec2 extents = Vec2(_mesh->bounds.Extents()) * _scale;
    const Vec2 stretch = rect.Size() - 2.0f * extents;
    for (size_t i = 0; i < _mesh->vertices.size(); ++i) {
        // Moves the mesh's lower left corner to (0, 0).
        Vec2 point = Vec2(_mesh->vertices[i]) * _scale + extents;
        if (point.y > extents.y) point.y += stretch.y;
        // Needs the final height, so y is stretched first. With upright sides, an extent of 10 and
        // a width of 100, x = 20 moves by 80 to the right edge, while x = 0 stays.
        point.x += point.x > extents.x ? stretch.x - rightInset(point.y) : leftInset(point.y);
        AddTinted(mesh, *_mesh, i, rect.Min() + point);
    }
    AddTriangles(mesh, *_mesh);
}
