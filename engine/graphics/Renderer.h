#pragma once

#include <memory>

#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/math/Bounds.h"

/// A drawable with a material and a box in the world, by which it is culled and sorted.
class Renderer : public Drawable {
public:
    std::shared_ptr<Material> sharedMaterial;  ///< None is plain lit white: the mesh's own colours.
    ShaderValues values;                       ///< This renderer's own, over those of the material.
    int sortingLayer = 0;
    int sortingOrder = 0;  ///< Among see-through things; lower is painted first.

    /// The material, for changing this renderer alone: one that others share is copied first.
    Material& OwnMaterial();

    virtual Bounds WorldBounds() const = 0;
    /// Whether the box is inside the frustum of any active camera that sees the object's layer.
    bool IsVisible() const;

    void Submit(DrawQueue& queue) final;

protected:
    /// The surface of a renderer without a material.
    virtual Surface DefaultSurface() const { return {}; }
    /// Called when the box is in view. The surface has the renderer's values applied.
    virtual void Draw(DrawQueue& queue, const Surface& surface) = 0;
    /// The list that this renderer's triangles belong in, with its style set.
    TriangleList& ListFor(DrawQueue& queue, const Surface& surface) const;
    /// Has the queue fill the list that ListFor would give, later and on any core.
    void FillLater(DrawQueue& queue, const Surface& surface, DrawQueue::Filling fill) const;

private:
    DrawStyle StyleFor(const Surface& surface) const;
    bool IsBatched(const DrawStyle& style) const;
    DrawOrder OrderIn(const DrawQueue& queue) const;
};
