/// A box along the axes. A new one is empty and grows by Include.
#pragma once

#include <limits>

#include "engine/math/Math.h"

// The empty box is inside out, with min above max, so Include needs no special case: the first
// point becomes both corners.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    // One axis is enough, because Include widens all three together. A box around a single point
    // has size 0 but is not empty.
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() / 2.f; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    // Boxes that merely touch overlap, which lets Contains accept points on the surface.
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    /// The smallest box around this one once transformed.
    Bounds Transformed(const Mat4& matrix) const {
        // Without this, the size of 0 would turn an empty box into a point.
        if (IsEmpty()) return {};
        // Absolute values add up what each old axis contributes to a new one. A quarter turn about
        // z makes size (2, 4, 6) into (4, 2, 6).
        const glm::mat3 reach{glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))};
        return FromCenter(matrix * Vec4(Center(), 1), reach * Size());
    }
};
