/*
 * Turns a renderer's material and own values into one finished surface, and picks the place in the
 * draw queue where its triangles go. Submit culls by the box, lays the values over the surface,
 * runs the material's shader and hands the result to the subclass's Draw. Draw can take its
 * triangle list from ListFor or leave the filling to the queue through FillLater; both use the
 * same test to choose between opaque batches and the ordered lists.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/Graphics.h"

namespace {

// A value that is not set leaves the surface as it was, so calls can be stacked and the last one
// wins. The second colour is tested with Has because the surface may have no top colour to fall
// back on.
void ApplyValues(Surface& surface, const ShaderValues& values) {
    surface.color = values.GetColor(ShaderValues::MainColor, surface.color);
    if (values.Has(ShaderValues::SecondColor)) surface.topColor = values.GetColor(ShaderValues::SecondColor);
    surface.emission = values.GetColor(ShaderValues::Emission, surface.emission);
    const Vec4 tiling =
        values.GetVector(ShaderValues::TextureScaleAndOffset, {surface.textureScale, surface.textureOffset});
    surface.textureScale = {tiling.x, tiling.y};
    surface.textureOffset = {tiling.z, tiling.w};
}

}  // namespace

Material& Renderer::OwnMaterial() {
    // With two renderers on one material the use count is 2, so the first call copies it; the
    // copy's count is 1, and later calls return that same copy.
    if (!sharedMaterial) {
        sharedMaterial = std::make_shared<Material>(Material{DefaultSurface()});
    } else if (sharedMaterial.use_count() > 1) {
        sharedMaterial = std::make_shared<Material>(*sharedMaterial);
    }
    return *sharedMaterial;
}

bool Renderer::IsVisible() const {
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(World::Use<Graphics>().Cameras(),
                               [&](const Ref<Camera>& camera) { return IsSeenBy(*camera) && camera->Sees(bounds); });
}

void Renderer::Submit(DrawQueue& queue) {
    if (!queue.GetView().Sees(WorldBounds())) return;

    Surface surface = sharedMaterial ? *sharedMaterial : DefaultSurface();
    if (sharedMaterial) ApplyValues(surface, sharedMaterial->values);
    ApplyValues(surface, values);
    if (sharedMaterial && sharedMaterial->shader) {
        sharedMaterial->shader(surface, values.IsEmpty() ? sharedMaterial->values : values);
    }
    // The more opaque end decides whether anything shows: alpha 0 at the bottom and 0.5 at the top
    // is still drawn, and blended.
    const float alpha = surface.topColor ? std::max(surface.color.a, surface.topColor->a) : surface.color.a;
    if (alpha <= 0) return;
    const bool seeThrough = surface.color.a < 1 || (surface.topColor && surface.topColor->a < 1);
    if (seeThrough && surface.blend == Blend::Opaque) surface.blend = Blend::Alpha;
    Draw(queue, surface);
}

DrawStyle Renderer::StyleFor(const Surface& surface) const {
    return {.texture = surface.texture, .blend = surface.blend, .depthTest = surface.depthTest, .fog = surface.fog};
}

bool Renderer::IsBatched(const DrawStyle& style) const {
    // For these the depth test settles what covers what, so they need no DrawOrder.
    return style.blend == Blend::Opaque && style.depthTest && !IsOverlay();
}

DrawOrder Renderer::OrderIn(const DrawQueue& queue) const {
    return {sortingLayer, sortingOrder, queue.GetView().DepthOf(WorldBounds().Center())};
}

TriangleList& Renderer::ListFor(DrawQueue& queue, const Surface& surface) const {
    const DrawStyle style = StyleFor(surface);
    if (IsBatched(style)) return queue.AddOpaque(style);

    TriangleList& list = queue.Add(OrderIn(queue));
    list.SetStyle(style);
    return list;
}

void Renderer::FillLater(DrawQueue& queue, const Surface& surface, DrawQueue::Filling fill) const {
    const DrawStyle style = StyleFor(surface);
    if (IsBatched(style)) {
        queue.AddOpaqueLater(style, *this, std::move(fill));
    } else {
        queue.AddLater(OrderIn(queue), style, *this, std::move(fill));
    }
}
