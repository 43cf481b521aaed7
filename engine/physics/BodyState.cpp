/*
 * Carries a body through a physics step and shows the result on its scene object. BeginStep takes
 * over moves made by the game, AddMassOf sums up the shapes, Accelerate turns mass, loads and
 * gravity into motion, and Advance applies that motion to the pose, cut short by StopAt. For a
 * kinematic body it runs the other way: the speed is derived from how the object was moved. Show
 * writes a blend of the last two poses and remembers it in _shown, so a later difference from
 * _shown means that something else moved the object.
 */
#include "engine/physics/BodyState.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

namespace detail {
namespace {

constexpr float kLongestGlide = 4;  // A kinematic body that is moved further between two steps has jumped.
constexpr float kSmallestMass = 1e-6f;
constexpr float kSmallestTurn = 1e-6f;

/// 1 for each of three axes, starting at the flag `x`, that is not frozen.
Vec3 FreeAxes(Freeze constraints, Freeze x) {
    Vec3 free;
    for (int axis = 0; axis < 3; ++axis) {
        // Relies on the flags for y and z being the next two bits after x: if x is 1, axis 2 tests
        // 4.
        free[axis] = (static_cast<int>(constraints) & (static_cast<int>(x) << axis)) ? 0.f : 1.f;
    }
    return free;
}

/// The mean square distance of a shape's matter from its middle, along each of its axes.
Vec3 Spread(const Shape& shape) {
    const Vec3 size = shape.LocalBounds().Size();
    // A box 2 wide gives 4 / 12, a third; a sphere 2 across gives 4 / 20, a fifth. Every other
    // kind counts as its box.
    return size * size / (shape.GetGeometry().kind == Geometry::Kind::Sphere ? 20.f : 12.f);
}

Quat Turned(const Quat& rotation, const Vec3& turn) {
    const float angle = glm::length(turn);
    return angle < kSmallestTurn ? rotation : glm::normalize(glm::angleAxis(angle, turn / angle) * rotation);
}

/// The axis and angle of the short way from one rotation to another, as one vector.
Vec3 TurnBetween(const Quat& from, const Quat& to) {
    Quat turn = to * glm::conjugate(from);
    // A quaternion and its negative are the same rotation. With w not below 0 the angle is at most
    // 180 degrees, so 270 one way becomes 90 the other.
    if (turn.w < 0) turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    const float sine = glm::length(axis);
    return sine < kSmallestTurn ? Vec3(0) : axis * (2 * std::atan2(sine, turn.w) / sine);
}

// Drag 2 over 0.02 seconds keeps 0.96 of the speed. The floor of 0 stops a large drag from
// reversing it.
float Damping(float drag, float seconds) { return std::max(0.f, 1 - drag * seconds); }

}  // namespace

// Each pose is copied from _pose, which relies on _body and _pose being declared before the other
// two.
BodyState::BodyState(PhysicsBody& body) : _body(body), _pose(ObjectPose()), _previous(_pose), _shown(_pose) {}

bool BodyState::IsDynamic() const { return !_body.isKinematic; }

RigidPose BodyState::ObjectPose() const { return {_body.Object().Position(), _body.Object().Rotation()}; }

Vec3 BodyState::TruePosition() const {
    const Vec3 actual = _body.Object().Position();
    // While the object is still where it was last shown, it may be at a blend, so the kept pose
    // counts; otherwise the game has moved it and its own position is newer.
    return actual == _shown.position ? _pose.position : actual;
}

void BodyState::NoticeTeleport() {
    const RigidPose actual = ObjectPose();
    if (actual.position != _shown.position) _pose.position = _previous.position = actual.position;
    if (actual.rotation != _shown.rotation) _pose.rotation = _previous.rotation = actual.rotation;
    _shown = actual;
}

void BodyState::Teleport(const Vec3& position) {
    _pose.position = _previous.position = position;
    _stepStart.reset();
    // Marks the object's present position as already seen, or the next NoticeTeleport would take
    // it for a newer move and overwrite this one.
    _shown.position = _body.Object().Position();
}

void BodyState::Show(float blend) {
    // What the body has not moved by itself is left to its parent.
    const bool holdsPosition = IsDynamic() && _motion.freeAxes != Vec3(0);
    // A dynamic body with a free axis is written even at rest, so that a moving parent does not
    // carry it along.
    const bool setsPosition = holdsPosition || _pose.position != _previous.position;
    const bool setsRotation = IsDynamic() || _pose.rotation != _previous.rotation;
    const bool exact = blend >= 1 || !_body.interpolate;
    SceneObject& object = _body.Object();

    if (setsPosition) {
        const Vec3 position =
            exact ? _pose.position : _previous.position + (_pose.position - _previous.position) * blend;
        if (position != object.Position()) object.SetPosition(position);
    }
    if (setsRotation) {
        const bool still = exact || _pose.rotation == _previous.rotation;
        const Quat rotation = still ? _pose.rotation : glm::slerp(_previous.rotation, _pose.rotation, blend);
        if (rotation != object.Rotation()) object.SetRotation(rotation);
    }

    // Read back rather than copied from the values set, since the object may return them slightly
    // rounded and NoticeTeleport compares exactly.
    _shown = ObjectPose();
    if (!setsPosition) _pose.position = _previous.position = _shown.position;
    if (!setsRotation) _pose.rotation = _previous.rotation = _shown.rotation;
}

void BodyState::BeginStep(float seconds) {
    _sums = {};
    _freeFraction = 1;
    if (!IsDynamic()) return FollowScriptedMove(seconds);
    NoticeTeleport();
    _previous = _pose;
    _stepStart = _pose.position;
}

/// A kinematic body that was moved in this step's callbacks has a speed, which carries and pushes what it touches.
void BodyState::FollowScriptedMove(float seconds) {
    const RigidPose before = _pose;
    NoticeTeleport();
    // A jump makes both poses equal and so gives no speed. A shorter move of 0.1 in a step of 0.02
    // seconds gives a speed of 5.
    const bool jumped = !_stepStart || glm::distance(before.position, _pose.position) > kLongestGlide;
    _previous = jumped ? _pose : before;
    _motion = {
        .center = _pose,
        .velocity = (_pose.position - _previous.position) / seconds,
        .angularVelocity = TurnBetween(_previous.rotation, _pose.rotation) / seconds,
    };
    _body.velocity = _body.angularVelocity = Vec3(0);
    _body._loads.clear();
}

void BodyState::AddMassOf(const Shape& shape) {
    const Bounds& box = shape.LocalBounds();
    const Vec3 size = box.Size();
    const float volume = size.x * size.y * size.z;
    const RigidPose local = _pose.ToLocal(shape.GetPose());
    const Vec3 middle = local.ToWorld(box.Center());
    const glm::mat3 axes = glm::mat3_cast(local.rotation);

    _sums.volume += volume;
    _sums.position += volume * middle;
    // Squaring the entries of the rotation matrix turns the spread into the body's axes: after a
    // quarter turn about z, x and y swap. The squared middle accounts for the shape's distance
    // from the body's origin.
    _sums.positionSquared += volume * (middle * middle + glm::matrixCompMult(axes, axes) * Spread(shape));
}

void BodyState::WorkOutMass() {
    const float mass = std::max(_body.mass, kSmallestMass);
    Vec3 inertia(1);
    _localCenter = Vec3(0);
    if (_sums.volume > 0) {
        _localCenter = _sums.position / _sums.volume;
        // The mean of the squares less the square of the mean. Two unit cubes at x = -1 and x = 1
        // give 1 + 1/12 along x and 1/12 along y and z, so turning about y takes 7/6 of the mass
        // and about x only 1/6.
        const Vec3 spread = _sums.positionSquared / _sums.volume - _localCenter * _localCenter;
        inertia = mass * Vec3(spread.y + spread.z, spread.x + spread.z, spread.x + spread.y);
    }
    _localCenter = _body.centerOfMass.value_or(_localCenter);
    _motion.center = {_pose.ToWorld(_localCenter), _pose.rotation};
    _motion.inverseMass = 1 / mass;
    _motion.inverseInertia = 1.f / glm::max(inertia, kSmallestMass);
}

void BodyState::ApplyLoads(float seconds) {
    const Quat& rotation = _pose.rotation;
    for (const PhysicsBody::Load& load : _body._loads) {
        const bool lasting = load.mode == ForceMode::Force || load.mode == ForceMode::Acceleration;
        const bool weighed = load.mode == ForceMode::Force || load.mode == ForceMode::Impulse;
        // A Force of 10 on mass 2 for 0.02 seconds adds 0.1 to the speed; an Impulse of 10 adds 5
        // at once.
        const float time = lasting ? seconds : 1;

        Vec3 torque = load.torque;
        if (load.arm) torque += glm::cross(*load.arm - rotation * _localCenter, load.force);
        // The inverse inertia is kept along the body's own axes, so the torque is turned into
        // them, scaled and turned back.
        if (weighed) torque = rotation * (_motion.inverseInertia * (glm::conjugate(rotation) * torque));
        _motion.velocity += load.force * (weighed ? _motion.inverseMass : 1) * time;
        _motion.angularVelocity += torque * time;
    }
    _body._loads.clear();
}

void BodyState::Accelerate(const Vec3& gravity, float seconds) {
    if (!IsDynamic()) return;
    WorkOutMass();
    _motion.freeAxes = FreeAxes(_body.constraints, Freeze::PositionX);
    _motion.freeTurns = FreeAxes(_body.constraints, Freeze::RotationX);
    _motion.velocity = _body.velocity + (_body.useGravity ? gravity * seconds : Vec3(0));
    _motion.angularVelocity = _body.angularVelocity;
    ApplyLoads(seconds);

    // Comes after gravity and the loads, so that neither can move a frozen axis.
    _motion.velocity *= _motion.freeAxes * Damping(_body.drag, seconds);
    _motion.angularVelocity *= _motion.freeTurns * Damping(_body.angularDrag, seconds);
    const float spin = glm::length(_motion.angularVelocity);
    if (spin > _body.maxAngularVelocity) _motion.angularVelocity *= _body.maxAngularVelocity / spin;
}

void BodyState::StopAt(float fraction) { _freeFraction = std::min(_freeFraction, fraction); }

void BodyState::Advance(float seconds) {
    if (IsDynamic()) {
        const float time = seconds * _freeFraction;
        const Vec3 oldCenter = _pose.ToWorld(_localCenter);
        const Vec3 oldArm = _pose.rotation * _localCenter;
        _pose.rotation = Turned(_motion.center.rotation, _motion.angularVelocity * time);
        const Vec3 centerShift = _motion.center.position - oldCenter + _motion.velocity * time;
        // Moves the origin so that the body turns about its center of mass. With that center at x
        // = 1 and a half turn about z, the arm goes from 1 to -1 and the origin moves by 2,
        // leaving the center in place. Frozen axes keep the origin where it is.
        _pose.position += (centerShift + oldArm - _pose.rotation * _localCenter) * _motion.freeAxes;
        _body.velocity = _motion.velocity;
        _body.angularVelocity = _motion.angularVelocity;
    }
    // For a kinematic body the start is where the previous Advance left it, so this covers the
    // scripted move. After a Teleport there is no start and the travel is zero.
    _travel = _pose.position - _stepStart.value_or(_pose.position);
    if (!IsDynamic() && glm::length(_travel) > kLongestGlide) _travel = Vec3(0);
    _stepStart = _pose.position;
}

}  // namespace detail
