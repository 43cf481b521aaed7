/// Points, derivatives and lengths of quadratic and cubic Bezier curves.
#pragma once

#include <span>

#include "engine/math/Math.h"

/// `t` is clamped to 0..1 everywhere but in the quadratic derivative.
namespace Bezier {

inline constexpr float LENGTH_CALCULATION_EPSILON = 0.1f;
/// The number of the last refinement pass, counting from 0.
inline constexpr int MAX_ITERATIONS = 8;

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// Doubles the number of segments until the length changes by no more than `precision`.
float GetBezierLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float precision);
float GetBezierLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int subDivisions);
float GetApproximatedLength(std::span<const Vec3> points);

}  // namespace Bezier

/// A cubic curve in the plane, which runs on beyond its ends for `t` outside 0..1.
struct BezierLine2D {
    Vec2 p0{0}, p1{0}, p2{0}, p3{0};

    BezierLine2D() = default;
    BezierLine2D(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) : p0(p0), p1(p1), p2(p2), p3(p3) {}

    Vec2 Value(float t) const;
    Vec2 Tanget(float t) const;
};
