#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Geometry.h"

namespace detail {

/// Surfaces closer than this touch. It must stay below the gap at which the backend forgets a contact, 0.02.
inline constexpr float kContactGap = 0.015f;

/// The room that a box needs to travel by `motion`.
inline Bounds Swept(const Bounds& box, const Vec3& motion) {
    return {glm::min(box.min, box.min + motion), glm::max(box.max, box.max + motion)};
}

inline Bounds Grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }

/// A form placed in the world, and the geometric questions that can be asked of it.
class Shape {
public:
    struct Backend;
    struct Hit {
        float fraction;  // Of the way travelled.
        Vec3 normal;
    };

    ~Shape();

    void SetPose(const RigidPose& pose);
    const RigidPose& GetPose() const { return _pose; }
    const Geometry& GetGeometry() const { return _geometry; }
    const Bounds& WorldBounds() const { return _bounds; }
    /// The extents along its own axes, and their middle.
    const Bounds& LocalBounds() const { return _localBounds; }

    /// Where a segment enters the shape. One that starts inside a solid form misses it.
    std::optional<Hit> CastRay(const Vec3& from, const Vec3& to) const;

    /// The share of `motion` after which this shape has sunk `depth` into `other`.
    std::optional<float> Sweep(const Vec3& motion, const Shape& other, float depth) const;

private:
    friend class ShapeSpace;
    friend class ContactCache;

    Shape(Geometry geometry, std::unique_ptr<Backend> backend);

    Geometry _geometry;
    std::unique_ptr<Backend> _backend;
    RigidPose _pose;
    Bounds _bounds;
    Bounds _localBounds;
};

/// Makes shapes, and holds what they and their contact caches share. It must outlive both.
class ShapeSpace {
public:
    ShapeSpace();
    ~ShapeSpace();

    std::shared_ptr<Shape> Make(const Geometry& geometry);

private:
    friend class ContactCache;
    struct Backend;

    std::unique_ptr<Backend> _backend;
};

/// Finds where two shapes touch. It remembers points from call to call, which is how a flat side gets several.
class ContactCache {
public:
    ContactCache(ShapeSpace& space, std::shared_ptr<const Shape> first, std::shared_ptr<const Shape> second);
    ~ContactCache();

    bool IsFor(const Shape& first, const Shape& second) const;
    /// Replaces `contacts` with the points at the present poses, deepest first. Normals point at the first shape.
    void Find(std::vector<ContactPoint>& contacts);
    bool Overlap();

private:
    struct Backend;

    std::shared_ptr<const Shape> _first;
    std::shared_ptr<const Shape> _second;
    std::unique_ptr<Backend> _backend;
};

}  // namespace detail
