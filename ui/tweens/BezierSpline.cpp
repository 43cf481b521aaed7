/*
 * Evaluates cubic curves in an object's space, returns the results in the world's, and edits a
 * chain of such curves. A spline reading goes through Locate, which turns t into a curve and a
 * place on it. Edits change points or modes, then call EnforceMode to realign the handles around a
 * joint and, where the ends may have parted, CloseLoop to join them again. Curve n uses points 3n
 * to 3n + 3.
 */
#include "ui/tweens/BezierSpline.h"

#include "ui/tweens/Bezier.h"

namespace {

Vec3 WorldPoint(const SceneObject& object, const std::array<Vec3, 4>& p, float t) {
    return object.TransformPoint(Bezier::GetPoint(p[0], p[1], p[2], p[3], t));
}

Vec3 WorldVelocity(const SceneObject& object, const std::array<Vec3, 4>& p, float t) {
    // TransformPoint also adds the object's position, which has no place in a velocity, so it is
    // taken off again.
    return object.TransformPoint(Bezier::GetFirstDerivative(p[0], p[1], p[2], p[3], t)) - object.Position();
}

}  // namespace

Vec3 BezierCurve::GetPoint(float t) const { return WorldPoint(Object(), points, t); }

Vec3 BezierCurve::GetVelocity(float t) const { return WorldVelocity(Object(), points, t); }

void BezierCurve::Reset() { points = {Vec3{1, 0, 0}, Vec3{2, 0, 0}, Vec3{3, 0, 0}, Vec3{4, 0, 0}}; }

void BezierSpline::SetLoop(bool loop) {
    _loop = loop;
    CloseLoop();
}

Vec3 BezierSpline::GetPoint(float t) const {
    const auto [curve, along] = Locate(t);
    return GetPointForCurveAtIndex(along, curve);
}

Vec3 BezierSpline::GetVelocity(float t) const {
    const auto [curve, along] = Locate(t);
    return GetVelocityForCurveAtIndex(along, curve);
}

Vec3 BezierSpline::GetPointForCurveAtIndex(float t, int curveIndex) const {
    return WorldPoint(Object(), GetCurve(Clamp(curveIndex, 0, CurveCount() - 1)), t);
}

Vec3 BezierSpline::GetVelocityForCurveAtIndex(float t, int curveIndex) const {
    return WorldVelocity(Object(), GetCurve(Clamp(curveIndex, 0, CurveCount() - 1)), t);
}

Vec3 BezierSpline::GetDirectionForCurveAtIndex(float t, int curveIndex) const {
    return Normalized(GetVelocityForCurveAtIndex(t, curveIndex));
}

std::array<Vec3, 4> BezierSpline::GetCurve(int index) const {
    const int first = 3 * index;
    return {points.at(first), points.at(first + 1), points.at(first + 2), points.at(first + 3)};
}

void BezierSpline::SetControlPoint(int index, Vec3 point) {
    const int last = ControlPointCount() - 1;
    const Vec3 delta = point - points.at(index);
    // The ends of a loop are one joint stored twice: both copies move, and so do the handles on
    // either side, points 1 and last - 1.
    if (_loop && (index == 0 || index == last)) {
        points[1] += delta;
        points[last - 1] += delta;
        points[last - index] = point;
    } else if (index % 3 == 0) {
        if (index > 0) points[index - 1] += delta;
        if (index < last) points[index + 1] += delta;
    }
    points[index] = point;
    EnforceMode(index);
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int joint = JointOf(index);
    modes.at(joint) = mode;
    if (_loop && (joint == 0 || joint == CurveCount())) modes.front() = modes.back() = mode;
    EnforceMode(index);
}

// On a loop the end given here does not last: CloseLoop puts the first point in its place.
void BezierSpline::AddCurve(Vec3 p0, Vec3 p1, Vec3 p2) {
    points.insert(points.end(), {p0, p1, p2});
    modes.push_back(modes.back());
    CloseLoop();
}

void BezierSpline::AddCurve(float offset, Vec3 axis, int curveIndex) {
    const int joint = curveIndex < 0 ? CurveCount() : std::min(curveIndex + 1, CurveCount());
    const Vec3 from = points.at(3 * joint);
    const Vec3 reach = axis * offset;
    // With 7 points and curveIndex 0, the joint is point 3 and the new points become 4, 5 and 6.
    // The old point 4 moves to 7 and is now the handle that leaves the new joint.
    points.insert(points.begin() + 3 * joint + 1, {from + 0.3f * reach, from + 0.7f * reach, from + reach});
    modes.insert(modes.begin() + joint, modes.at(joint));
    if (curveIndex >= 0) EnforceMode(3 * (joint - 1) + 1);
    EnforceMode(ControlPointCount() - 4);
    CloseLoop();
}

void BezierSpline::RemoveCurve(int curveIndex) {
    if (CurveCount() < 2 || curveIndex < 0) return;
    const auto first = points.begin() + 3 * std::min(curveIndex, CurveCount() - 1) + 1;
    // The curve's two handles and its end joint go, so the next curve starts where this one began:
    // removing curve 0 of 2 leaves the old points 0, 4, 5 and 6.
    points.erase(first, first + 3);
    modes.pop_back();
    EnforceMode(ControlPointCount() - 4);
    CloseLoop();
}

void BezierSpline::Reset() {
    points = {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes.assign(2, BezierControlPointMode::Free);
}

std::pair<int, float> BezierSpline::Locate(float t) const {
    // Without this, t = 1 would give a curve index one past the last. Below it, t = 0.75 on 2
    // curves gives 1.5, which is curve 1 at 0.5.
    if (t >= 1) return {CurveCount() - 1, 1};
    const float curves = Clamp01(t) * static_cast<float>(CurveCount());
    const int curve = TruncateToInt(curves);
    return {curve, curves - static_cast<float>(curve)};
}

// Keeps the handle on the side of the index and moves the opposite one; the joint itself goes with
// the handle before it. Index 4 keeps point 4 and places 2, while 2 or 3 keeps 2 and places 4.
void BezierSpline::EnforceMode(int index) {
    const int joint = JointOf(index);
    const BezierControlPointMode mode = modes.at(joint);
    const bool isEnd = joint == 0 || joint == CurveCount();
    if (mode == BezierControlPointMode::Free || (isEnd && !_loop)) return;

    const int middle = 3 * joint;
    const int before = middle > 0 ? middle - 1 : ControlPointCount() - 2;
    const int after = middle + 1 < ControlPointCount() ? middle + 1 : 1;
    const int fixed = index <= middle ? before : after;
    const int enforced = index <= middle ? after : before;

    Vec3 tangent = points[middle] - points[fixed];
    // Aligned takes over the direction but keeps the handle's own length. With the joint at x = 3,
    // the fixed handle at 2 and the other one 2 away, Aligned places it at 5 and Mirrored at 4.
    if (mode == BezierControlPointMode::Aligned) {
        tangent = Normalized(tangent) * glm::distance(points[middle], points[enforced]);
    }
    points[enforced] = points[middle] + tangent;
}

void BezierSpline::CloseLoop() {
    if (!_loop) return;
    points.back() = points.front();
    modes.back() = modes.front();
    // Point 1 gives way here and follows the handle at the end of the last curve.
    EnforceMode(0);
}
