#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace detail {
class BodyState;
}

enum class ForceMode {
    Force,           // Acts for the length of the next step, and less on a heavy body.
    Acceleration,    // The same whatever the mass.
    Impulse,         // One kick, less on a heavy body.
    VelocityChange,  // One kick whatever the mass.
};

/// The world axes along and about which a body cannot move. Combine with `|`, take away with `& ~`.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Freeze operator&(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr Freeze operator~(Freeze a) { return static_cast<Freeze>(~static_cast<int>(a)) & Freeze::All; }

/// Moves its scene object by physics, with the colliders on and below it as one solid. Every field may change at any
/// time, and a body never sleeps.
///
/// Setting the object's position or rotation teleports a dynamic body. One that is frozen along all three axes rides
/// on its parent. A kinematic body goes only where its object is put, and meets the triggers on the way unless it
/// jumps more than a few units; put there in a physics-step callback, it also pushes, and is drawn smoothly.
class PhysicsBody : public Component {
public:
    Vec3 velocity{0};
    Vec3 angularVelocity{0};  // Radians a second.

    float mass = 1;
    std::optional<Vec3>
        centerOfMass;  // Along the body's axes, unscaled. Without it, the middle of its solid colliders.
    float drag = 0;    // Share of the speed lost in a second.
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    Freeze constraints = Freeze::None;
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;  // When false its colliders meet nothing: no solids, triggers or rays.
    bool interpolate = true;       // Between steps the object shows a blend of the last two poses.

    /// Where the simulation has it. Outside a physics step the object may be up to one step behind.
    Vec3 Position() const;
    /// Teleports, without meeting anything on the way.
    void SetPosition(const Vec3& position);

    // These are in world axes and take effect in the next step. A kinematic or inactive body ignores them.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing where the body's nearest side is `radius` away.
    void AddExplosionForce(float force, const Vec3& origin, float radius, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::BodyState;

    struct Load {
        ForceMode mode;
        Vec3 force{0};
        Vec3 torque{0};
        std::optional<Vec3> arm;  // From the body's origin to where the force acts.
    };

    void AddLoad(const Load& load);

    std::vector<Load> _loads;
};
