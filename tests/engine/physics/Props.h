#pragma once

/// The few kinds of object that the physics tests are staged with.

#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"

template <class Kind = BoxCollider>
Kind& AddScenery(const std::string& name, Vec3 position, Vec3 scale = Vec3(1)) {
    return CreateObject(name, position).SetLocalScale(scale).AddComponent<Kind>();
}

/// Its top is at height 0.
inline BoxCollider& AddFloor() { return AddScenery("Floor", {0, -0.5f, 0}, {200, 1, 200}); }

/// One unit wide.
template <class Kind = SphereCollider>
PhysicsBody& AddBody(const std::string& name, Vec3 position) {
    return AddScenery<Kind>(name, position).Object().template AddComponent<PhysicsBody>();
}

/// A flat, level strip along x of squares one unit wide, centred on the origin.
inline std::shared_ptr<Mesh> Strip(int squares) {
    auto mesh = std::make_shared<Mesh>();
    for (int edge = 0; edge <= squares; ++edge) {
        const float x = edge - squares / 2.f;
        mesh->vertices.insert(mesh->vertices.end(), {{x, 0, -0.5f}, {x, 0, 0.5f}});
    }
    for (std::uint32_t i = 0; i + 3 < mesh->vertices.size(); i += 2) {
        mesh->triangles.insert(mesh->triangles.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
    }
    return mesh;
}
