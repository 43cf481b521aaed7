/*
 * Draws one textured quad, either in its object's own plane or turned to the camera of the queue's
 * view. The box and the quad both measure from the pivot, so a change to how one places the
 * corners must be made to the other.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/View.h"

Bounds SpriteRenderer::WorldBounds() const {
    Bounds local;
    local.Include(Vec3(-pivot * size, 0));
    local.Include(Vec3((1.0f - pivot) * size, 0));
    if (!faceCamera) return local.Transformed(Object().LocalToWorld());

    // The sprite may turn any way about its pivot, so the box must hold a ball that reaches the
    // farthest corner. A 1 by 1 sprite with a central pivot reaches about 0.71.
    const float reach = glm::length(glm::max(-local.min, local.max) * Object().WorldScale());
    return Bounds::FromCenter(Object().Position(), Vec3(2 * reach));
}

Surface SpriteRenderer::DefaultSurface() const { return {.blend = Blend::Alpha, .lit = false}; }

void SpriteRenderer::Draw(DrawQueue& queue, const Surface& surface) {
    const Mat4& toWorld = Object().LocalToWorld();
    const Vec3 scale = Object().WorldScale();
    // The matrix columns hold the object's axes with rotation and scale. The view's axes have no
    // object scale, so it is multiplied in, and the object's rotation is ignored.
    const Vec3 right = faceCamera ? queue.GetView().Right() * scale.x : Vec3(toWorld[0]);
    const Vec3 up = faceCamera ? queue.GetView().Up() * scale.y : Vec3(toWorld[1]);
    const auto corner = [&](Vec2 at) {
        const Vec2 local = (at - pivot) * size;
        // Flipping mirrors only the texture coordinates; the corners stay where they are.
        const Vec2 uv = glm::mix(uvMin, uvMax, Vec2(flipX ? 1 - at.x : at.x, flipY ? 1 - at.y : at.y));
        return Vertex{.position = Vec3(toWorld[3]) + right * local.x + up * local.y,
                      .uv = uv * surface.textureScale + surface.textureOffset,
                      .color = color * (at.y > 0 ? surface.topColor.value_or(surface.color) : surface.color)};
    };

    // The texture is part of the draw style, so it must be set before ListFor chooses the list.
    Surface shown = surface;
    if (texture) shown.texture = texture;
    ListFor(queue, shown).AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}
