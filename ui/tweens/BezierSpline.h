/// Cubic curves that lie in a scene object's space: a single one, and a chain of them.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

/// Points are set in the object's space and read in the world's.
class BezierCurve : public Component {
public:
    std::array<Vec3, 4> points;

    BezierCurve() { Reset(); }

    Vec3 GetPoint(float t) const;
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }
    void Reset();
};

/// How the two handles of a joint follow each other.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

/// Every third point is a joint that two curves share; the others are handles.
class BezierSpline : public Component {
public:
    std::vector<Vec3> points;                   ///< Three for each curve, and one more.
    std::vector<BezierControlPointMode> modes;  ///< One for each joint.

    BezierSpline() { Reset(); }

    int ControlPointCount() const { return static_cast<int>(points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    /// In the world, with `t` in 0..1 over the whole spline.
    Vec3 GetPoint(float t) const;
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }

    /// In the world, on one curve. The index is clamped.
    Vec3 GetPointForCurveAtIndex(float t, int curveIndex) const;
    Vec3 GetVelocityForCurveAtIndex(float t, int curveIndex) const;
    Vec3 GetDirectionForCurveAtIndex(float t, int curveIndex) const;

    std::array<Vec3, 4> GetCurve(int index) const;

    Vec3 GetControlPoint(int index) const { return points.at(index); }
    /// A joint takes its handles along.
    void SetControlPoint(int index, Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const { return modes.at(JointOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);

    /// Appends a curve with these two handles and this end.
    void AddCurve(Vec3 p0, Vec3 p1, Vec3 p2);
    /// Adds a straight curve, `offset` long, after the given curve, or at the end when `curveIndex` is negative.
    void AddCurve(float offset, Vec3 axis, int curveIndex);
    /// The last remaining curve stays.
    void RemoveCurve(int curveIndex);
    void Reset();

private:
    static int JointOf(int index) { return (index + 1) / 3; }
    /// The curve that holds `t`, and the place on it.
    std::pair<int, float> Locate(float t) const;
    void EnforceMode(int index);
    void CloseLoop();

    bool _loop = false;
};
