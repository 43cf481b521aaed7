/*
 * Copies a mesh into the UI mesh of an image, moving, flipping and then scaling each vertex.
 * OnPopulateMesh refreshes its copy of the mesh first, because Shift and Factors both read that
 * copy's bounds.
 */
#include "ui/widgets/CanvasMeshRenderer.h"

#include "engine/ui/LayoutTransform.h"
#include "engine/ui/Sprite.h"

std::shared_ptr<Texture> CanvasMeshRenderer::MainTexture() const {
    // The mesh's coordinates span a whole texture, not a place on the shared picture atlas.
    return GetSprite() ? GetSprite()->GetTexture() : nullptr;
}

void CanvasMeshRenderer::OnPopulateMesh(UIMesh& drawn) {
    if (!Enabled() || !mesh) return;
    if (_cached.vertices.empty() || _cached.name != mesh->name) {
        // Both calls change the mesh itself. They run before the copy is taken, as addCorner reads
        // a normal for each vertex without a check.
        mesh->RecalculateBounds();
        mesh->RecalculateNormals();
        _cached = *mesh;
    }

    const Vec3 signs{flipX ? -1 : 1, flipY ? -1 : 1, flipZ ? -1 : 1};
    const Vec3 shift = Shift();
    const Vec3 factors = Factors();
    // Colours and texture coordinates count only if there is one for each vertex.
    const bool hasColors = _cached.colors.size() == _cached.vertices.size();
    const bool hasUv = _cached.uv.size() == _cached.vertices.size();
    const auto addCorner = [&](size_t corner) {
        const std::uint32_t k = _cached.triangles[corner];
        UIVertex vertex{};
        // The shift comes before the scaling, so it is in mesh units: a width of 4 and a pivot of
        // 0.5 move x by -2.
        vertex.position = (_cached.vertices[k] + shift) * signs * factors;
        vertex.color = hasColors ? _cached.colors[k].ToColor() * GetColor() : GetColor();
        vertex.normal = _cached.normals[k] * signs;
        vertex.uv = hasUv ? _cached.uv[k] : Vec2(0);
        return drawn.AddVertex(vertex);
    };
    for (size_t i = 0; i + 2 < _cached.triangles.size(); i += 3) {
        const std::uint32_t corners[] = {addCorner(i), addCorner(i + 1), addCorner(i + 2)};
        drawn.AddTriangle(corners[0], corners[1], corners[2]);
    }
}

Vec3 CanvasMeshRenderer::Shift() const {
    const Vec2 size = _cached.bounds.Size();
    const Vec2 recentring = RecenterPivot ? size * (Vec2(_cached.bounds.Center()) - 0.5f) : Vec2(0);
    if (IgnoreLayoutTransformOffset) return {-recentring - Vec2(offset), offset.z};
    return {-recentring - size * Layout().Pivot(), 0};
}

Vec3 CanvasMeshRenderer::Factors() const {
    Vec3 factors = scale;
    if (!IgnoreLayoutTransformScale) {
        const Vec2 size = _cached.bounds.Size();
        // A flat mesh would divide by zero below; zero factors draw it as a point.
        if (size.x == 0 || size.y == 0) return Vec3(0);
        const Vec2 fit = Layout().Size() / size;
        // Depth takes the mean: a 200 by 100 rectangle and a 2 by 2 mesh give 100, 50 and 75.
        factors = {fit, (fit.x + fit.y) / 2};
    }
    return preserveAspect ? Vec3(std::min(factors.x, factors.z)) : factors;
}
