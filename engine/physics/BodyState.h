#pragma once

#include "engine/physics/ContactSolver.h"
#include "engine/physics/Shape.h"

class PhysicsBody;

namespace detail {

/// What the simulation knows of an enabled body. Its true pose is kept here, because between steps the scene object
/// shows a blend of the last two.
class BodyState {
public:
    explicit BodyState(PhysicsBody& body);

    PhysicsBody& Body() const { return _body; }
    Vec3 TruePosition() const;
    bool IsDynamic() const;
    Motion& GetMotion() { return _motion; }
    /// How far it came in the last step; nothing if it jumped there.
    const Vec3& Travel() const { return _travel; }

    /// Takes over a position or rotation that the game has given the object.
    void NoticeTeleport();
    void Teleport(const Vec3& position);
    /// Puts the object at a blend of the last two poses; 1 is the true one. Parents must be shown before children.
    void Show(float blend);

    // One step, in order.
    void BeginStep(float seconds);
    void AddMassOf(const Shape& shape);
    void Accelerate(const Vec3& gravity, float seconds);
    /// Something is in the way after this share of the step's motion.
    void StopAt(float fraction);
    void Advance(float seconds);

private:
    /// Sums over the solid colliders, weighted by volume, in the body's own axes.
    struct MassSums {
        float volume = 0;
        Vec3 position{0};
        Vec3 positionSquared{0};
    };

    RigidPose ObjectPose() const;
    void FollowScriptedMove(float seconds);
    void WorkOutMass();
    void ApplyLoads(float seconds);

    PhysicsBody& _body;
    RigidPose _pose;
    RigidPose _previous;
    RigidPose _shown;                // The object's pose when last seen or set here.
    std::optional<Vec3> _stepStart;  // Empty while it has not come from anywhere.
    Vec3 _travel{0};

    MassSums _sums;
    Vec3 _localCenter{0};
    Motion _motion;
    float _freeFraction = 1;
};

}  // namespace detail
