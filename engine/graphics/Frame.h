#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/graphics/TriangleList.h"

/// Things fade into the fog's colour between two distances from the camera.
struct Fog {
    bool enabled = false;
    Color color{1, 1, 1, 1};
    float start = 0;
    float end = 300;
};

/// Four corners around a part of the screen, in clip coordinates.
using ScreenQuad = std::array<Vec2, 4>;

/// Triangles that share one projection.
struct RenderPass {
    Mat4 toClip{1};
    std::optional<Color> clearColor;
    bool clearDepth = false;
    Color fogColor{1, 1, 1, 1};
    Vec4 fogPlane{0};       ///< A position's dot product with it is how foggy the place is, from 0 to 1.
    bool backdrop = false;  ///< Like the sky: it fills what the others left, and has no edges to smooth.
    /// Parts of the screen that a later pass covers with opaque interface. They are closed to the depth test before
    /// this pass's triangles are painted, so that nothing is painted there that would never be seen.
    std::vector<ScreenQuad> hidden;
    TriangleList triangles;
};

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;  ///< Those sent to the device: in view and facing the camera.
};

/// One picture as plain data, lit and sorted: all that a graphics device is given.
class Frame {
public:
    /// Empties it and keeps the memory. Clip boxes and holes are measured against `size`.
    void Begin(Vec2 size);
    RenderPass& AddPass(const Mat4& toClip);

    Vec2 Size() const { return _size; }
    std::size_t PassCount() const { return _passCount; }
    const RenderPass& Pass(std::size_t index) const { return _passes[index]; }
    /// Painted last, without depth.
    RenderPass& Overlay() { return _overlay; }
    const RenderPass& Overlay() const { return _overlay; }

    FrameStatistics Statistics() const;
    /// The memory that its lists keep for the next frame drawn in it.
    std::size_t KeptBytes() const;

private:
    Vec2 _size{0};
    std::deque<RenderPass> _passes;
    std::size_t _passCount = 0;
    RenderPass _overlay;
};
