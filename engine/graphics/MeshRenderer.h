#pragma once

#include <memory>

#include "engine/graphics/Renderer.h"

struct Mesh;

/// Shows a mesh at its object. All meshes of one texture and blend are drawn in one call, moving or not.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    Bounds WorldBounds() const override;

protected:
    void Draw(DrawQueue& queue, const Surface& surface) override;
};
