/*
 * Turns sizes and gaps from the parent's edges into anchors, positions and size deltas. The edge
 * and corner builders all go through At, the bands widen its result, and Fill works out its own
 * stretch; nothing touches an object until ApplyTo.
 */
#include "scenes/kit/Place.h"

namespace kit {
namespace {

Place At(Vec2 anchor, Vec2 size, Vec2 inset) {
    Vec2 position = inset;
    for (const LayoutAxis axis : {Horizontal, Vertical}) {
        // The position is that of the widget's middle, so half the size is added to the gap, and
        // the sign points inwards. A width of 120 at 22 from the right edge gives -(22 + 60) =
        // -82. A middle anchor keeps the inset as a plain offset.
        if (anchor[axis] != 0.5f) position[axis] = (inset[axis] + size[axis] / 2) * (anchor[axis] == 0 ? 1 : -1);
    }
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = size};
}

Place Widened(Place place) {
    place.anchorMin.x = 0;
    place.anchorMax.x = 1;
    return place;
}

}  // namespace

Place Place::About(Vec2 newPivot) const {
    // Moving the pivot from 0.5 to 0 on a width of 200 shifts the position by -100, which keeps
    // the rectangle where it was.
    return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * size, size};
}

LayoutTransform& Place::ApplyTo(SceneObject& object) const {
    LayoutTransform& layout = LayoutTransform::Of(object);
    layout.SetAnchors(anchorMin, anchorMax);
    layout.SetPivot(pivot);
    layout.SetSizeDelta(size);
    layout.SetAnchoredPosition(position);
    return layout;
}

Place Center(Vec2 size, Vec2 offset) { return At({0.5f, 0.5f}, size, offset); }
Place Top(Vec2 size, Vec2 inset) { return At({0.5f, 1}, size, inset); }
Place Bottom(Vec2 size, Vec2 inset) { return At({0.5f, 0}, size, inset); }
Place Left(Vec2 size, Vec2 inset) { return At({0, 0.5f}, size, inset); }
Place Right(Vec2 size, Vec2 inset) { return At({1, 0.5f}, size, inset); }
Place TopLeft(Vec2 size, Vec2 inset) { return At({0, 1}, size, inset); }
Place TopRight(Vec2 size, Vec2 inset) { return At({1, 1}, size, inset); }
Place BottomLeft(Vec2 size, Vec2 inset) { return At({0, 0}, size, inset); }
Place BottomRight(Vec2 size, Vec2 inset) { return At({1, 0}, size, inset); }

Place Fill(float margin) { return Fill(Padding{margin, margin, margin, margin}); }

Place Fill(const Padding& margins) {
    const Vec2 low(margins.left, margins.bottom);
    const Vec2 high(margins.right, margins.top);
    // Unequal margins move the middle as well as shrinking the size: left 100 and right 24 give
    // position 38 and size -124, so a parent 400 wide leaves 276.
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = (low - high) / 2.0f, .size = -low - high};
}

// The width is negative because Widened stretches the anchors over the parent: what is left is the
// parent's width less `sides` at both ends.
Place TopBand(float height, float inset, float sides) { return Widened(Top({-2 * sides, height}, {0, inset})); }
Place BottomBand(float height, float inset, float sides) { return Widened(Bottom({-2 * sides, height}, {0, inset})); }

}  // namespace kit
