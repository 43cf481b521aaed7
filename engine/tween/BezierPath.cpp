/*
 * Lets a point move along a chain of cubic curves at an even pace. The constructor samples the
 * chain and stores the distance covered at each sample; PointAt searches that table to turn a
 * share of the length back into a curve parameter for Evaluate.
 */
#include "engine/tween/BezierPath.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::size_t PointsPerCurve = 4;
constexpr std::size_t StepsPerCurve = 32;

}  // namespace

BezierPath::BezierPath(std::vector<Vec3> controlPoints) : _controlPoints(std::move(controlPoints)) {
    if (_controlPoints.empty() || _controlPoints.size() % PointsPerCurve != 0) {
        throw std::invalid_argument("A Bezier path needs four control points for each curve");
    }

    // Two curves make 64 steps and 65 stored distances, the first of them 0.
    const std::size_t steps = _controlPoints.size() / PointsPerCurve * StepsPerCurve;
    Vec3 previous = _controlPoints.front();
    for (std::size_t step = 0; step <= steps; ++step) {
        const Vec3 point = Evaluate(static_cast<float>(step) / StepsPerCurve);
        _distances.push_back(Length() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 BezierPath::PointAt(float ratio) const {
    if (_controlPoints.empty()) return Vec3(0);

    const float distance = std::max(ratio, 0.0f) * Length();
    // Finds the first sample strictly beyond the distance. As the table starts at 0 and the
    // distance is not negative, there is a sample before it, and the two differ, so the division
    // below is never by zero. A ratio of 1 or more finds none and gives the last control point.
    const auto next = std::ranges::upper_bound(_distances, distance);
    if (next == _distances.end()) return _controlPoints.back();

    const auto previous = next - 1;
    // If sample 10 lies at 4.0 and sample 11 at 5.0, a distance of 4.25 gives step 10.25.
    const float step = static_cast<float>(previous - _distances.begin()) + (distance - *previous) / (*next - *previous);
    return Evaluate(step / StepsPerCurve);
}

Vec3 BezierPath::Evaluate(float position) const {
    // The end of a path of two curves is position 2, which must stay on curve 1 with t = 1 rather
    // than read past the points.
    const std::size_t curve = std::min(static_cast<std::size_t>(position), _controlPoints.size() / PointsPerCurve - 1);
    const Vec3* p = &_controlPoints[curve * PointsPerCurve];
    const float t = position - static_cast<float>(curve);
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}
