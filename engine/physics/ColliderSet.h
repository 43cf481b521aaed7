#pragma once

#include <unordered_map>

#include "engine/physics/BodySet.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Physics.h"

namespace detail {

/// The enabled colliders: it keeps their shapes in step with their objects, and searches among them.
class ColliderSet {
public:
    ColliderSet(ShapeSpace& space, const BodySet& bodies) : _space(space), _bodies(bodies) {}

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Objects may have moved since the last search.
    void Invalidate() { _syncedCount = 0; }
    void SyncAll();
    void Sync(ColliderState& state);

    /// In the order of their ids. Right after `SyncAll` none of them is disabled.
    const std::vector<std::unique_ptr<ColliderState>>& All() const { return _states; }
    /// Those whose bounds reach into `box`, in the order of their ids. The answer lasts until the next search.
    const std::vector<ColliderState*>& Near(const Bounds& box);

    std::optional<RayHit> CastRay(const Vec3& from, const Vec3& to, LayerMask layers);
    std::vector<Ref<Collider>> Overlap(const Geometry& volume, const Vec3& center, LayerMask layers);
    /// The bounds of any collider, enabled or not.
    Bounds Measure(const Collider& collider);

private:
    void SyncForSearch();
    void Place(ColliderState& state);
    void DropLeaf(ColliderState& state);

    ShapeSpace& _space;
    const BodySet& _bodies;
    BoundsTree _tree;
    std::vector<std::unique_ptr<ColliderState>> _states;
    std::unordered_map<const Collider*, ColliderState*> _byCollider;
    std::vector<ColliderState*> _found;
    std::uint64_t _lastId = 0;
    std::size_t _syncedCount = 0;  // The states before this index are up to date.
    std::uint64_t _syncedBodies = 0;
};

}  // namespace detail
