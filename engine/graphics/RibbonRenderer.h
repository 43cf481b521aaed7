#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

/// An unlit band through a row of points, always turned towards the camera. A texture's x runs along it.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;

    Bounds WorldBounds() const override;

protected:
    struct Point {
        Vec3 position;  ///< In the world.
        float along;    ///< 0 at the start, 1 at the end.
    };

    virtual std::vector<Point> Points() const = 0;

    Surface DefaultSurface() const override;
    void Draw(DrawQueue& queue, const Surface& surface) override;
};
