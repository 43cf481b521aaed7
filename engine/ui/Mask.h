#pragma once

#include <vector>

#include "engine/ui/UIComponent.h"

/// Keeps everything below its object inside a convex shape, and closed to touches outside its rectangle.
class Clipper : public UIComponent {
public:
    /// Anticlockwise, in the object's own space.
    virtual std::vector<Vec2> Shape();
};

/// Clips to its rectangle.
class RectMask : public Clipper {};

/// Clips to the convex outline of the graphic on its object: a round picture makes a round window.
class Mask : public Clipper {
public:
    bool showMaskGraphic = true;

    std::vector<Vec2> Shape() override;
};
