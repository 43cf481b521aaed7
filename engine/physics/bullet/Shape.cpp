/*
 * Builds Bullet shapes from geometry and answers bounds, ray and sweep queries on them.
 * ShapeSpace::Make picks the Bullet form, shares one triangle tree among the shapes of a mesh, and
 * hands the result to a Shape, which keeps its collision object and world bounds in step through
 * SetPose. Queries read the pose that was set last. Rays and sweeps report how far along the way
 * they hit, as a fraction.
 */
#include "engine/physics/Shape.h"

#include "engine/graphics/Mesh.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/ShapeBackend.h"

namespace detail {
namespace {

using Kind = Geometry::Kind;

constexpr float kEdgeRadius = 0.002f;  // Rounder edges would make a groove of every seam.
constexpr float kPlaneReach = 1e7f;
constexpr int kPooledPairs = 256;  // More than these come from the heap.

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

std::unique_ptr<btCollisionShape> MakeBox(const Geometry& geometry) {
    auto box = std::make_unique<btBoxShape>(ToBullet(geometry.size / 2.f));
    // Only ever lowers the margin: a tiny box may have been given a smaller one already. The outer
    // size stays the same, as Bullet takes a box's margin from the inside.
    box->setMargin(std::min(box->getMargin(), kEdgeRadius));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const Geometry& geometry) {
    const float diameter = geometry.size[(geometry.axis + 1) % 3];
    // Bullet wants the distance between the centres of the round ends. For size (1, 2, 1) along
    // axis 1, the diameter is 1 and the shaft 1, which makes 2 in all.
    const float shaft = geometry.size[geometry.axis] - diameter;
    if (geometry.axis == 0) return std::make_unique<btCapsuleShapeX>(diameter / 2, shaft);
    if (geometry.axis == 2) return std::make_unique<btCapsuleShapeZ>(diameter / 2, shaft);
    return std::make_unique<btCapsuleShape>(diameter / 2, shaft);
}

std::unique_ptr<btCollisionShape> MakeHull(const Geometry& geometry) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kEdgeRadius);
    for (const Vec3& vertex : geometry.mesh->vertices) hull->addPoint(ToBullet(vertex * geometry.size), false);
    // The points were added without updating the bounds, so this must run once after the last
    // point and the margin.
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> MakeForm(const Geometry& geometry, TriangleTree* tree) {
    switch (geometry.kind) {
        case Kind::Box: return MakeBox(geometry);
        case Kind::Sphere: return std::make_unique<btSphereShape>(geometry.size.x / 2);
        case Kind::Capsule: return MakeCapsule(geometry);
        case Kind::Plane: return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
        case Kind::Hull: return MakeHull(geometry);
        case Kind::Triangles:
            // Only scales the shared tree, so shapes of different sizes can use one. It keeps a
            // plain pointer, and the tree must outlive it.
            return std::make_unique<btScaledBvhTriangleMeshShape>(tree->shape.get(), ToBullet(geometry.size));
        case Kind::None: break;
    }
    return std::make_unique<btEmptyShape>();
}

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform) {
    // A plane has no end, so it gets fixed finite bounds, whatever its transform.
    if (shape.getShapeType() == STATIC_PLANE_PROXYTYPE) return {Vec3(-kPlaneReach), Vec3(kPlaneReach)};
    btVector3 min, max;
    shape.getAabb(transform, min, max);
    return {FromBullet(min), FromBullet(max)};
}

/// Exact at any size, which Bullet's iterative cast is not on a long floor.
std::optional<Shape::Hit> CastAtBox(const Vec3& from, const Vec3& way, const Vec3& halfSize) {
    // Each axis narrows the span in which the ray is between two opposite faces. From x = -3 with
    // way 4 and half size 1, it enters at 0.5 and leaves at 1. The -1 stands for no entry yet, so
    // a start inside the box or a ray of no length ends as a miss.
    Shape::Hit entry{-1, Vec3(0)};
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) {
            // A ray parallel to these faces never crosses them, and dividing by zero is avoided.
            if (std::abs(from[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float side = way[axis] > 0 ? -1.f : 1.f;
        const float near = (side * halfSize[axis] - from[axis]) / way[axis];
        exit = std::min(exit, (-side * halfSize[axis] - from[axis]) / way[axis]);
        if (near > entry.fraction) {
            entry = {near, Vec3(0)};
            entry.normal[axis] = side;
        }
    }
    if (entry.fraction < 0 || entry.fraction > exit) return std::nullopt;
    return entry;
}

/// Keeps the earliest hit of a sweep that comes after its start: what is touched already is the solver's business.
struct FirstNewHit : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // A hit at 0 leaves the fraction alone, so a later hit can still be found. If none
        // follows, it stays 1, which hasHit takes as a miss.
        if (result.m_hitFraction > 0) m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
        return m_closestHitFraction;
    }
};

}  // namespace

TriangleTree::TriangleTree(std::shared_ptr<const Mesh> source) : mesh(std::move(source)) {
    const auto corner = [this](std::size_t index) { return ToBullet(mesh->vertices.at(mesh->triangles[index])); };
    // One or two indices left over at the end are ignored; an index beyond the vertices throws.
    for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
}

ShapeSpace::Backend::Backend() : configuration(SmallPools()), dispatcher(&configuration) {
    // A flat-sided shape with fewer than four points on a plane is tested again slightly turned,
    // to gather more points at once.
    configuration.setPlaneConvexMultipointIterations(4, 4);
    dispatcher.setDispatcherFlags(0);  // One contact gap for shapes of every size.
    // The algorithm expects the sphere first; this tells it that the box comes first here.
    boxSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
}

std::shared_ptr<TriangleTree> ShapeSpace::Backend::TreeOf(const std::shared_ptr<const Mesh>& mesh) {
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    // The address is a sound key because a living tree owns its mesh, so no other mesh can take
    // that address. The map holds trees weakly: one goes with the last shape that uses it.
    std::weak_ptr<TriangleTree>& known = trees[mesh.get()];
    std::shared_ptr<TriangleTree> tree = known.lock();
    if (!tree) known = tree = std::make_shared<TriangleTree>(mesh);
    return tree;
}

ShapeSpace::ShapeSpace() : _backend(std::make_unique<Backend>()) {}

ShapeSpace::~ShapeSpace() = default;

std::shared_ptr<Shape> ShapeSpace::Make(const Geometry& geometry) {
    auto backend = std::make_unique<Shape::Backend>();
    if (geometry.kind == Kind::Triangles) backend->tree = _backend->TreeOf(geometry.mesh);
    backend->shape = MakeForm(geometry, backend->tree.get());
    backend->object.setCollisionShape(backend->shape.get());
    return std::shared_ptr<Shape>(new Shape(geometry, std::move(backend)));
}

Shape::Shape(Geometry geometry, std::unique_ptr<Backend> backend)
    : _geometry(std::move(geometry)), _backend(std::move(backend)) {
    // Bounds at the default pose are the local ones, so they are copied before any other pose is
    // set.
    SetPose({});
    _localBounds = _bounds;
}

Shape::~Shape() = default;

void Shape::SetPose(const RigidPose& pose) {
    _pose = pose;
    _backend->object.setWorldTransform(ToBullet(pose));
    _bounds = BoundsOf(*_backend->shape, _backend->object.getWorldTransform());
}

std::optional<Shape::Hit> Shape::CastRay(const Vec3& from, const Vec3& to) const {
    if (_geometry.kind == Kind::Box) {
        const Quat inverse = glm::conjugate(_pose.rotation);
        // The ray is turned into the box's own space. Start and way turn alike, so the fraction
        // holds in the world too, and only the normal must be turned back. The conjugate is the
        // inverse only for a unit rotation.
        auto hit = CastAtBox(inverse * (from - _pose.position), inverse * (to - from), _geometry.size / 2.f);
        if (hit) hit->normal = _pose.rotation * hit->normal;
        return hit;
    }
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(ToBullet(RigidPose{from}), ToBullet(RigidPose{to}), &_backend->object,
                                    _backend->shape.get(), _backend->object.getWorldTransform(), result);
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
    return Hit{result.m_closestHitFraction, FromBullet(result.m_hitNormalWorld)};
}

std::optional<float> Shape::Sweep(const Vec3& motion, const Shape& other, float depth) const {
    if (!_backend->shape->isConvex()) {
        if (!other._backend->shape->isConvex()) return std::nullopt;
        // Bullet sweeps only convex shapes. Moving this one by (0, -2, 0) meets the other at the
        // same fraction as moving the other by (0, 2, 0), so the roles are swapped. The other is
        // convex, so this recurses once.
        return other.Sweep(-motion, *this, depth);
    }
    const RigidPose to{_pose.position + motion, _pose.rotation};
    FirstNewHit result;
    // The cast to a convex shape relies on the check above. The depth is the overlap that Bullet
    // allows before it counts a hit.
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(_backend->shape.get()), ToBullet(_pose),
                                        ToBullet(to), &other._backend->object, other._backend->shape.get(),
                                        other._backend->object.getWorldTransform(), result, depth);
    if (!result.hasHit()) return std::nullopt;
    return result.m_closestHitFraction;
}

}  // namespace detail
