/*
 * Fits a collider's form to its object's scale, and judges whether two forms are close enough to
 * count as the same.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>

namespace detail {
namespace {

constexpr float kSmallestSize = 0.001f;
constexpr float kScaleNoise = 0.0001f;

}  // namespace

Geometry Geometry::Scaled(const Vec3& scale) const {
    Geometry scaled = *this;
    // The lower bound keeps a zero scale from flattening an extent to nothing.
    scaled.size = glm::max(glm::abs(size * scale), kSmallestSize);
    Vec3& extents = scaled.size;
    switch (kind) {
        case Kind::Sphere: extents = Vec3(std::max({extents.x, extents.y, extents.z})); break;
        case Kind::Capsule: {
            // With axis 1, extents of (3, 2, 1) give a diameter of 3, and the height is raised
            // from 2 to 3 to match.
            const float diameter = std::max(extents[(axis + 1) % 3], extents[(axis + 2) % 3]);
            const float height = std::max(extents[axis], diameter);
            extents = Vec3(diameter);
            extents[axis] = height;
            break;
        }
        case Kind::Hull:
        case Kind::Triangles:
            // A mesh can be mirrored.
            extents = glm::mix(extents, -extents, glm::lessThan(scale, Vec3(0)));
            break;
        default: break;
    }
    return scaled;
}

bool Geometry::Resembles(const Geometry& other) const {
    // The tolerance is relative: a side of 10 may differ by 0.001. A mirrored mesh has negative
    // sizes, hence the inner abs.
    return kind == other.kind && axis == other.axis && mesh == other.mesh &&
           glm::all(glm::lessThanEqual(glm::abs(size - other.size), glm::abs(size) * kScaleNoise));
}

}  // namespace detail
