/*
 * Finds the colliders that may lie in a box or along a segment, using Bullet's tree of bounding
 * volumes. The boxes in the tree are larger than the colliders, so the results are candidates that
 * need a closer test. Insert returns the leaf that Move and Remove take later, and the tree holds
 * plain pointers, so a leaf must be removed before its collider's state is destroyed.
 */
#include "engine/physics/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet/Convert.h"

namespace detail {
namespace {

/// A leaf is this much larger than its collider, so that small moves leave the tree alone.
constexpr float kSlack = 0.5f;

btDbvtVolume ToVolume(const Bounds& box) { return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)); }

struct Collector : btDbvt::ICollide {
    // Clearing here means that a search of an empty tree also leaves no old results behind.
    explicit Collector(std::vector<ColliderState*>& found) : found(found) { found.clear(); }

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderState*>(leaf->data)); }

    std::vector<ColliderState*>& found;
};

}  // namespace

struct BoundsTree::Backend {
    btDbvt tree;
    // Kept between box searches to reuse its memory. FindInBox writes to it although it is const,
    // so two such searches must not run at once.
    btNodeStack stack;
};

BoundsTree::BoundsTree() : _backend(std::make_unique<Backend>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(ColliderState& collider, const Bounds& bounds) {
    // A track laid piece after piece would otherwise grow the tree into a list.
    _backend->tree.optimizeIncremental(1);
    return _backend->tree.insert(ToVolume(Grown(bounds, kSlack)), &collider);
}

void BoundsTree::Move(Leaf leaf, const Bounds& bounds) {
    btDbvtVolume volume = ToVolume(bounds);
    // Bullet does nothing while the leaf still contains the new box, and otherwise adds the slack
    // itself, so the box is passed ungrown. A side from 0 to 1 is stored as -0.5 to 1.5: moving it
    // to 0.4 changes nothing, but at 0.6 the leaf is placed anew.
    _backend->tree.update(static_cast<btDbvtNode*>(leaf), volume, kSlack);
}

void BoundsTree::Remove(Leaf leaf) { _backend->tree.remove(static_cast<btDbvtNode*>(leaf)); }

void BoundsTree::FindInBox(const Bounds& box, std::vector<ColliderState*>& found) const {
    Collector collector(found);
    _backend->tree.collideTVNoStackAlloc(_backend->tree.m_root, ToVolume(box), _backend->stack, collector);
}

void BoundsTree::FindAlong(const Vec3& from, const Vec3& to, std::vector<ColliderState*>& found) const {
    Collector collector(found);
    btDbvt::rayTest(_backend->tree.m_root, ToBullet(from), ToBullet(to), collector);
}

}  // namespace detail
