/// Where a widget stands in its parent, in units of the 1080 x 1920 reference canvas.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace kit {

struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 size{0};  ///< Beyond the distance between the anchors.

    /// The same rectangle, turning and scaling about another point of it.
    Place About(Vec2 newPivot) const;
    LayoutTransform& ApplyTo(SceneObject& object) const;
};

// The pivot is always the middle, so that pops and pulses look right. Towards an edge, `inset` is the gap between
// that edge and the widget; along an axis without one, it moves the widget right or up.

/// Also the size of a member of a row or a column.
Place Center(Vec2 size, Vec2 offset = {});
Place Top(Vec2 size, Vec2 inset = {});
Place Bottom(Vec2 size, Vec2 inset = {});
Place Left(Vec2 size, Vec2 inset = {});
Place Right(Vec2 size, Vec2 inset = {});
Place TopLeft(Vec2 size, Vec2 inset = {});
Place TopRight(Vec2 size, Vec2 inset = {});
Place BottomLeft(Vec2 size, Vec2 inset = {});
Place BottomRight(Vec2 size, Vec2 inset = {});

/// The whole parent but for margins.
Place Fill(float margin = 0);
Place Fill(const Padding& margins);
/// The parent's whole width but for `sides`, at a gap from its top or its bottom.
Place TopBand(float height, float inset = 0, float sides = 0);
Place BottomBand(float height, float inset = 0, float sides = 0);

}  // namespace kit
