/// The lines that draw a throw: how strong the swipe is, and the arc that a projectile would fly.
#pragma once

#include "engine/Engine.h"

class Camera;
class LineRenderer;
struct Gesture;

namespace TargetHit {

/// A line from where a touch began to where it is, whiter for a short swipe and redder for a long one.
class ThrowLineRenderer : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<Camera> lineRenderCamera;
    Color minColor = Color::White;
    Color maxColor{1, 0, 0, 1};
    Vec2 startPos{0};  ///< Pixels.

    void OnTouchStart(const Gesture& gesture);
    void OnTouchMove(const Gesture& gesture);
    void OnTouchEnd(const Gesture& gesture);

    void OnStart() override;

private:
    Vec3 WorldPoint(Vec2 screen) const;
    void SetColor(Color color);

    Subscription _start, _held, _end;
};

/// Draws the path of a projectile launched at a speed and an angle, turned towards a direction on the ground.
class ProjectileArcRenderer : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    float velocity = 0;
    float angle = 0;  ///< Degrees above the ground.
    int resolution = 10;
    float gravity = 0;
    float radianAgle = 0;
    Vec3 startPos{0};
    Vec3 dir{0};

    void UpdateParams(Vec3 pos, float newVelocity, float newAngle, Vec2 newDir, int newResolution);

    void OnCreate() override;

private:
    void Redraw();
};

}  // namespace TargetHit
