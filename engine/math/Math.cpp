/*
 * Supplies scalar, angle, noise and rotation helpers that settle degenerate input instead of
 * passing on a division by zero. UnitOrZero is the base of this for directions: it turns very
 * short vectors into exactly zero, which the rotation builders test for before they choose a
 * fallback. Angles go in and out as degrees and become radians for the trigonometry.
 */
#include "engine/math/Math.h"

#include <limits>

namespace {
constexpr float Tiny = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vector(0);
}

/// A fixed pseudo-random slope for each lattice point.
Vec2 LatticeSlope(int x, int y) {
    // Unsigned arithmetic lets negative coordinates wrap without overflow. The upper 16 bits
    // choose one of 65536 directions, so changing a constant changes all the noise.
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du + 0x68E31DA4u;
    const float angle = static_cast<float>(hash >> 16) * (2 * Pi / 65536);
    return {std::cos(angle), std::sin(angle)};
}
}  // namespace

// The ends may be reversed: from 10 to 0, the value 8 gives 0.2.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for 0 prevents a division by zero when maxStep is negative.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float Repeat(float value, float length) {
    // floor makes negative values wrap upwards: -30 in 360 gives 330. The clamp holds back
    // rounding errors, though a tiny negative value can still come out as length itself.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// With length 3, the value 4 has passed the top by 1 and gives 3 - |4 - 3| = 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // Takes the shorter way round: 350 to 10 is 20, and 10 to 350 is 340 - 360 = -20. A half turn
    // is +180.
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(float a, float b) {
    // The tolerance is relative, so next to 0 hardly anything counts as equal: 0 and 1e-7 differ.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Noise(float x, float y) {
    const int left = FloorToInt(x), bottom = FloorToInt(y);
    const Vec2 within{x - std::floor(x), y - std::floor(y)};
    const auto corner = [&](int dx, int dy) {
        // FloorToInt may have clamped `left` to the largest int, where a plain + 1 would overflow.
        return glm::dot(LatticeSlope(WrappingAdd(left, dx), WrappingAdd(bottom, dy)), within - Vec2(dx, dy));
    };
    const float low = SmoothStep(corner(0, 0), corner(1, 0), within.x);
    const float high = SmoothStep(corner(0, 1), corner(1, 1), within.x);
    // Lattice points give exactly 0.5, as their offset is zero. In mid-cell the blend reaches at
    // most 0.707 either way, which 0.7 scales to just under 0.5.
    return Clamp01(0.5f + 0.7f * SmoothStep(low, high, within.y));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a value out of range to int is undefined, so both are dealt with first.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

// Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine does not.
// A zero vector gives 0.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return AngleBetween(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Euler(Vec3 degrees) {
    // The rightmost turn acts first: z, then x, then y. EulerAngles takes apart exactly this
    // order, so the two must change together.
    return glm::angleAxis(Radians(degrees.y), Axis::Up) * glm::angleAxis(Radians(degrees.x), Axis::Right) *
           glm::angleAxis(Radians(degrees.z), Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the turned forward axis, which is the cosine of the pitch. Yaw and
    // roll are read from terms multiplied by it, so they mean nothing when it is near 0.
    const float level = std::hypot(m[2][0], m[2][2]);
    Vec3 radians{std::atan2(-m[2][1], level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {  // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Rounding noise just below zero must not come back as 360.
    const auto wrap = [](float angle) { return angle < -1e-6f ? Degrees(angle) + 360 : std::max(0.f, Degrees(angle)); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? NoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Happens when up is parallel to forward or either is zero. A zero forward then gives no
    // rotation.
    if (right == Vec3(0)) return FromToRotation(Axis::Forward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    Vec3 axis = glm::cross(from, to);
    // Parallel or opposite vectors have no cross product to turn about, so any perpendicular axis
    // will do. The choice avoids one that nearly coincides with `from`.
    if (Normalized(axis) == Vec3(0)) axis = glm::cross(from, std::abs(from.x) < 0.9f ? Axis::Right : Axis::Up);
    return AngleAxis(AngleBetween(from, to), axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, 0 to 180. Both inputs must have unit length, as the conjugate stands in for the
    // inverse.
    return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies scale before rotation, and position comes last.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
