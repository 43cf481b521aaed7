/*
 * Resolves contacts between bodies with Bullet's impulse solver alone, without a Bullet world. Add
 * turns a contact into a one-point manifold and loads the motions it names into pooled bodies.
 * Solve runs the solver over everything added, writes velocities and eased poses back, and empties
 * the lists for the next step. Motions are held by pointer, so they must stay valid and in place
 * from Add to Solve.
 */
#include "engine/physics/ContactSolver.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <deque>

#include "engine/physics/bullet/Convert.h"

namespace detail {
namespace {

constexpr int kIterations = 12;
constexpr float kRestingDepth = 0.003f;  // Overlap that is left alone, so that a resting body stays in touch.
constexpr float kEasingPerStep = 0.6f;   // Share of a deeper overlap that one step removes.
constexpr float kSlowestBounce = 2;      // Units a second; a slower impact just stops.

btContactSolverInfo Settings(float seconds) {
    btContactSolverInfo info;
    info.m_timeStep = seconds;
    info.m_numIterations = kIterations;
    info.m_linearSlop = kRestingDepth;
    info.m_restitutionVelocityThreshold = kSlowestBounce;
    // Replaces Bullet's default flags, which also turns warm starting off: manifolds are filled
    // afresh and carry no impulses from an earlier step.
    info.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Overlaps are undone by moving the bodies, never by speeding them up.
    info.m_splitImpulse = true;
    info.m_splitImpulsePenetrationThreshold = 0;
    // An overlap of 0.013 lies 0.01 beyond the resting depth, so one step removes about 0.006 of
    // it.
    info.m_erp2 = kEasingPerStep;
    return info;
}

void Load(btRigidBody& body, const Motion& motion) {
    const bool dynamic = motion.inverseMass > 0;
    // The order matters: setMassProps overwrites the inverse inertia and marks a massless body
    // static, so flags, inertia and factors follow it. The transform comes after the inertia,
    // because setting it derives the world inertia from the local one.
    body.setMassProps(dynamic ? 1 / motion.inverseMass : 0, btVector3(0, 0, 0));
    // Kinematic and not static, so that the solver counts the velocity of a massless body that
    // moves.
    body.setCollisionFlags(dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setInvInertiaDiagLocal(ToBullet(motion.inverseInertia));
    body.setLinearFactor(ToBullet(motion.freeAxes));
    body.setAngularFactor(ToBullet(motion.freeTurns));
    body.setCenterOfMassTransform(ToBullet(motion.center));
    body.setLinearVelocity(ToBullet(motion.velocity));
    body.setAngularVelocity(ToBullet(motion.angularVelocity));
}

void Store(const btRigidBody& body, Motion& motion) {
    const RigidPose eased = FromBullet(body.getWorldTransform());
    motion.center.position = eased.position;
    // A body that cannot turn keeps its exact rotation, without rounding from the trip through
    // Bullet's matrix.
    if (motion.freeTurns != Vec3(0)) motion.center.rotation = eased.rotation;
    motion.velocity = FromBullet(body.getLinearVelocity());
    motion.angularVelocity = FromBullet(body.getAngularVelocity());
}

Vec3 VelocityAt(const Motion* motion, const Vec3& point) {
    if (!motion) return Vec3(0);
    return motion->velocity + glm::cross(motion->angularVelocity, point - motion->center.position);
}

}  // namespace

/// Only bodies that touch something become Bullet bodies, and only for one step; their memory is used again.
struct ContactSolver::Backend {
    btRigidBody& BodyFor(Motion* motion) {
        if (!motion) return world;
        // A motion is loaded at its first contact only. Later contacts find the same body, so the
        // solver treats them together.
        const auto index = static_cast<std::size_t>(std::ranges::find(motions, motion) - motions.begin());
        if (index == motions.size()) {
            if (index == bodies.size()) bodies.emplace_back(0, nullptr, nullptr);
            motions.push_back(motion);
            activeBodies.push_back(&bodies[index]);
            bodies[index].setWorldArrayIndex(static_cast<int>(index));
            Load(bodies[index], *motion);
        }
        return bodies[index];
    }

    btPersistentManifold& NextManifold() {
        if (activeManifolds.size() == manifolds.size()) manifolds.emplace_back();
        activeManifolds.push_back(&manifolds[activeManifolds.size()]);
        return *activeManifolds.back();
    }

    btSequentialImpulseConstraintSolver solver;
    btRigidBody world{0, nullptr, nullptr};
    std::vector<Motion*> motions;
    // A deque, because activeBodies and the references from BodyFor must survive growth. The same
    // holds for the manifolds.
    std::deque<btRigidBody> bodies;
    std::vector<btCollisionObject*> activeBodies;
    std::deque<btPersistentManifold> manifolds;
    std::vector<btPersistentManifold*> activeManifolds;
};

ContactSolver::ContactSolver() : _backend(std::make_unique<Backend>()) {}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Add(Motion* first, Motion* second, const ContactPoint& contact, float friction, float bounciness) {
    // Bullet takes the gap that is left off a bounce, which would make equal impacts bounce differently.
    const float approach =
        glm::dot(VelocityAt(second, contact.point) - VelocityAt(first, contact.point), contact.normal);
    // Bullet adds the resting depth to the separation and takes what is left above zero off the
    // bounce. At an approach of 5 and a gap of 0.01, this passes -0.003, so nothing is taken off.
    // At an approach of 1 the gap stays 0.01, and the bodies may still close it.
    const float separation =
        approach > kSlowestBounce ? std::min(contact.separation, -kRestingDepth) : contact.separation;

    btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), ToBullet(contact.normal), separation);
    point.m_positionWorldOnA = ToBullet(contact.point + contact.normal * contact.separation);
    point.m_positionWorldOnB = ToBullet(contact.point);
    point.m_combinedFriction = friction;
    point.m_combinedRestitution = bounciness;

    btPersistentManifold& manifold = _backend->NextManifold();
    btRigidBody& firstBody = _backend->BodyFor(first);
    manifold.setBodies(&firstBody, &_backend->BodyFor(second));
    manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
    manifold.setNumContacts(1);
    manifold.getContactPoint(0) = point;
}

void ContactSolver::Solve(float seconds) {
    Backend& backend = *_backend;
    // Each Add makes a manifold, so without one there are no motions to clear either.
    if (backend.activeManifolds.empty()) return;

    backend.solver.solveGroup(backend.activeBodies.data(), static_cast<int>(backend.activeBodies.size()),
                              backend.activeManifolds.data(), static_cast<int>(backend.activeManifolds.size()), nullptr,
                              0, Settings(seconds), nullptr, nullptr);
    for (std::size_t i = 0; i < backend.motions.size(); ++i) {
        if (backend.motions[i]->inverseMass > 0) Store(backend.bodies[i], *backend.motions[i]);
    }
    backend.motions.clear();
    backend.activeBodies.clear();
    backend.activeManifolds.clear();
}

}  // namespace detail
