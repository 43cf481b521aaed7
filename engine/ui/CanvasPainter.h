#pragma once

#include <vector>

#include "engine/graphics/Frame.h"
#include "engine/graphics/TriangleList.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/Clipping.h"

class View;

namespace detail {

/// Turns the contents of a canvas into triangles in the world.
class CanvasPainter {
public:
    /// `style` has the canvas's depth test and fog.
    CanvasPainter(const CanvasContents& contents, const View& view, float pixelsPerUnit, DrawStyle style,
                  TriangleList& out);

    void Paint();
    /// The parts of the screen that the canvas covers with opaque pictures, which nothing below need paint.
    const std::vector<ScreenQuad>& Hidden() const { return _hidden; }

private:
    void AddMask(const CanvasContents::MaskLink& mask);
    void Paint(const CanvasContents::Item& item);
    /// Leaves the mesh in `_placed`. False if it is out of view.
    bool PlaceInWorld(const UIMesh& mesh, const Mat4& toWorld);
    void Emit(const UIMesh& mesh, const std::shared_ptr<Texture>& mainTexture);
    void UseTexture(const std::shared_ptr<Texture>& texture);
    /// Notes the solid inside of a graphic that is painted wholly opaque.
    void Hide(const Graphic& graphic, const Mat4& toWorld);

    const CanvasContents& _contents;
    const View& _view;
    float _pixelsPerUnit;
    DrawStyle _style;
    TriangleList& _out;

    std::vector<std::vector<ClipPlane>> _maskPlanes;  ///< Each with those of the masks around it.
    UIMesh _placed;
    UIMesh _clipped;
    std::vector<ScreenQuad> _hidden;
};

}  // namespace detail
