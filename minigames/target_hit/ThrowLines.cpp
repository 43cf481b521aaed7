/*
 * Feeds points to two line renderers: one follows a drag across the screen and takes its colour
 * from the drag's length, the other samples the arc of a throw. The touch line depends on the
 * order of gestures, as the start creates the two points that a move then edits. The arc is
 * recomputed on each call to UpdateParams.
 */
#include "minigames/target_hit/ThrowLines.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "minigames/target_hit/ThrowController.h"

namespace TargetHit {

// The touch line.

void ThrowLineRenderer::OnStart() {
    if (lineRenderer) lineRenderer->Object().SetActive(false);
    const Ref<ThrowLineRenderer> self = this;
    // Each handler keeps a Ref and tests it, as a gesture can arrive after the component is gone.
    _start = Gestures::TouchStart().Subscribe([self](const Gesture& gesture) {
        if (self) self->OnTouchStart(gesture);
    });
    _held = Gestures::TouchHeld().Subscribe([self](const Gesture& gesture) {
        if (self) self->OnTouchMove(gesture);
    });
    _end = Gestures::TouchEnd().Subscribe([self](const Gesture& gesture) {
        if (self) self->OnTouchEnd(gesture);
    });
}

Vec3 ThrowLineRenderer::WorldPoint(Vec2 screen) const {
    // The chosen camera comes first, then the main one. The point lies at depth 1; with no camera
    // at all the screen position itself is used.
    const Ref<Camera> camera = lineRenderCamera ? lineRenderCamera : Camera::Main();
    return camera ? camera->ScreenToWorldPoint({screen, 1}) : Vec3(screen, 1);
}

// Does not test lineRenderer, so callers have to do that first.
void ThrowLineRenderer::SetColor(Color color) {
    lineRenderer->startColor = color;
    lineRenderer->endColor = color;
}

void ThrowLineRenderer::OnTouchStart(const Gesture& gesture) {
    if (!lineRenderer) return;
    startPos = gesture.position;
    lineRenderer->Object().SetActive(true);
    // Both ends start at the touch, so the line has no length until a move shifts the second
    // point.
    lineRenderer->positions = {WorldPoint(startPos), WorldPoint(startPos)};
    SetColor(minColor);
}

void ThrowLineRenderer::OnTouchMove(const Gesture& gesture) {
    if (!lineRenderer || lineRenderer->positions.size() < 2) return;
    lineRenderer->positions[1] = WorldPoint(gesture.position);
    // Measured on the screen and not in the world, so the thresholds are in screen units too. With
    // 100 and 300, a drag of 150 blends a quarter of the way to maxColor.
    const float distance = glm::length(gesture.position - startPos);
    const Ref<ThrowController> thrower = *ThrowController::instance;
    const Vec2 thresholds = thrower ? thrower->throwForceColorThresholds : Vec2(0);
    // Equal thresholds leave no room to blend: the colour then turns at once.
    const float blend = thresholds.y != thresholds.x
                            ? std::clamp((distance - thresholds.x) / (thresholds.y - thresholds.x), 0.f, 1.f)
                        : distance >= thresholds.y ? 1.f
                                                   : 0.f;
    SetColor(Lerp(minColor, maxColor, blend));
}

void ThrowLineRenderer::OnTouchEnd(const Gesture& /*gesture*/) {
    if (lineRenderer) lineRenderer->Object().SetActive(false);
}

// The arc.

void ProjectileArcRenderer::OnCreate() {
    lineRenderer = GetComponent<LineRenderer>();
    // Kept as a positive size, since the arc's formula subtracts it.
    gravity = std::abs(Physics::Gravity().y);
}

void ProjectileArcRenderer::UpdateParams(Vec3 pos, float newVelocity, float newAngle, Vec2 newDir, int newResolution) {
    startPos = pos;
    velocity = newVelocity;
    angle = newAngle;
    dir = {newDir.x, 0, newDir.y};
    resolution = newResolution;
    Redraw();
}

void ProjectileArcRenderer::Redraw() {
    // Each of these values is a divisor below, so a zero leaves the previous line in place.
    if (!lineRenderer || resolution <= 0 || velocity == 0 || gravity == 0) return;
    radianAgle = angle * Pi / 180;
    // The distance at which the arc is back at its starting height. A speed of 10 at 45 degrees
    // under gravity of 10 gives 10.
    const float range = velocity * velocity * std::sin(2 * radianAgle) / gravity;
    // The signed angle from forward to the direction, about the up axis.
    const float turn = glm::length(dir) > 0 ? std::atan2(glm::dot(glm::cross(Axis::Forward, dir), Axis::Up),
                                                         glm::dot(Axis::Forward, dir))
                                            : 0;
    const Quat toward = glm::angleAxis(turn, Axis::Up);
    const float cosine = std::cos(radianAgle);
    std::vector<Vec3> points;
    // Includes both ends, so there is one point more than resolution.
    for (int i = 0; i <= resolution; ++i) {
        const float x = range * static_cast<float>(i) / static_cast<float>(resolution);
        // Height at distance x. In the same example, x = 5 gives 5 - 2.5 = 2.5, the top, and x =
        // 10 gives 0 again.
        const float y = x * std::tan(radianAgle) - gravity * x * x / (2 * velocity * velocity * cosine * cosine);
        // The arc is worked out facing forward, then turned towards dir and moved to the start.
        points.push_back(startPos + toward * Vec3{0, y, x});
    }
    lineRenderer->positions = std::move(points);
}

}  // namespace TargetHit
