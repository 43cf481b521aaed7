/*
 * Holds what Bullet refers to by plain pointer, so the order of members matters: each is declared
 * after those it points to and is destroyed before them.
 */
#pragma once

/// The Bullet objects behind shapes and their space.

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include <map>

#include "engine/physics/Shape.h"

namespace detail {

/// The search tree over a mesh's triangles.
struct TriangleTree {
    explicit TriangleTree(std::shared_ptr<const Mesh> source);

    std::shared_ptr<const Mesh> mesh;
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

struct Shape::Backend {
    // Null unless the shape is made of triangles.
    std::shared_ptr<TriangleTree> tree;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

struct ShapeSpace::Backend {
    Backend();

    std::shared_ptr<TriangleTree> TreeOf(const std::shared_ptr<const Mesh>& mesh);

    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
    // The dispatcher reads this in its constructor, so it must come first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    std::map<const Mesh*, std::weak_ptr<TriangleTree>> trees;
};

}  // namespace detail
