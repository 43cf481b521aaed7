#pragma once

#include "engine/graphics/Frame.h"
#include "engine/graphics/gl/GlPrograms.h"
#include "engine/graphics/gl/GlTarget.h"
#include "engine/graphics/gl/GlTextures.h"

/// Paints frames with the current OpenGL ES 3 context. What it makes there lasts as long as the context.
class GlPainter {
public:
    GlPainter();

    void Paint(const Frame& frame, GlTarget& target);

private:
    void PaintPass(const RenderPass& pass);
    void UseProgram(const DrawStyle& style, const RenderPass& pass);
    void UseState(const DrawStyle& style);

    GlPrograms _programs;
    GlTextures _textures;
    Vec2 _pixelScale{1};  ///< Pixels of the target for each of the frame's.
};
