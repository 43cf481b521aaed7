/// An upright rectangle, from its bottom-left corner.
#pragma once

#include "engine/math/Math.h"

// Keeps one corner and a size, and derives the other corner, the overlap and the point tests from
// them.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return PointAt({0.5f, 0.5f}); }
    /// The point at these fractions of the width and height.
    Vec2 PointAt(Vec2 fractions) const { return Min() + Size() * fractions; }

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The left and bottom edges count as inside, the right and top edges do not, so side by side
    // rectangles share no point.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        // Rectangles that lie apart get a zero size, not a negative one: for x spans 0..2 and
        // 5..6, min is 5 and max(5, 2) is 5.
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};
