/*
 * Evaluates Bezier curves and estimates their lengths. Two templates hold the cubic formulas for
 * both Vec2 and Vec3: the Bezier functions clamp t before calling them, while BezierLine2D passes
 * t on as it is. Lengths are sums of straight segments between points.
 */
#include "ui/tweens/Bezier.h"

#include <algorithm>
#include <cmath>

namespace {

template <class Point>
Point CubicPoint(Point p0, Point p1, Point p2, Point p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The result is a velocity per unit of t, not a unit vector: at t = 0 it is 3 * (p1 - p0).
template <class Point>
Point CubicDerivative(Point p0, Point p1, Point p2, Point p3, float t) {
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

}  // namespace

namespace Bezier {

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) { return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1); }

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return CubicPoint(p0, p1, p2, p3, std::clamp(t, 0.0f, 1.0f));
}

Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return CubicDerivative(p0, p1, p2, p3, std::clamp(t, 0.0f, 1.0f));
}

float GetBezierLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float precision) {
    float previous = 0;
    float length = glm::distance(p0, p3);
    // Pass 0 uses 2 segments, pass 1 uses 4 and the last, pass 8, uses 512, so a precision that is
    // never met still ends the loop.
    for (int pass = 0; pass <= MAX_ITERATIONS && std::abs(length - previous) > precision; ++pass) {
        previous = length;
        length = GetBezierLength(p0, p1, p2, p3, 2 << pass);
    }
    return length;
}

// Chords cut the bends, so apart from rounding the sum does not exceed the true length.
float GetBezierLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int subDivisions) {
    float length = 0;
    Vec3 previous = p0;
    for (int step = 1; step <= subDivisions; ++step) {
        const Vec3 point = GetPoint(p0, p1, p2, p3, static_cast<float>(step) / static_cast<float>(subDivisions));
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

float GetApproximatedLength(std::span<const Vec3> points) {
    float length = 0;
    // Starting at 1 makes an empty list or a single point give 0.
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

}  // namespace Bezier

Vec2 BezierLine2D::Value(float t) const { return CubicPoint(p0, p1, p2, p3, t); }

Vec2 BezierLine2D::Tanget(float t) const { return CubicDerivative(p0, p1, p2, p3, t); }
