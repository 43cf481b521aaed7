#pragma once

#include <memory>

#include "engine/graphics/Renderer.h"

/// Shows a picture in the world, unlit, in its object's x-y plane. A second colour, `ShaderValues::SecondColor`, shades
/// it from its colour at the bottom edge to that one at the top.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Texture> texture;  ///< None is a plain rectangle.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Vec2 size{1, 1};  ///< In the object's units.
    Vec2 pivot{0.5f, 0.5f};
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    bool faceCamera = false;

    Bounds WorldBounds() const override;

protected:
    Surface DefaultSurface() const override;
    void Draw(DrawQueue& queue, const Surface& surface) override;
};
