#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Shape.h"

namespace detail {

struct ColliderState;

/// Finds the colliders near a place without looking at the others. Its answers may hold a few too many.
class BoundsTree {
public:
    using Leaf = void*;

    BoundsTree();
    ~BoundsTree();

    Leaf Insert(ColliderState& collider, const Bounds& bounds);
    void Move(Leaf leaf, const Bounds& bounds);
    void Remove(Leaf leaf);

    /// Both replace the contents of `found`.
    void FindInBox(const Bounds& box, std::vector<ColliderState*>& found) const;
    void FindAlong(const Vec3& from, const Vec3& to, std::vector<ColliderState*>& found) const;

private:
    struct Backend;

    std::unique_ptr<Backend> _backend;
};

}  // namespace detail
