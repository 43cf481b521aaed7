/*
 * Moves a value towards a target like a spring damped just enough not to swing past it. The float
 * and vector overloads share one template, which takes the caller's velocity, works out the next
 * value and writes the new velocity back. Each moving value therefore needs a velocity of its own,
 * kept from step to step.
 */
#include "engine/animation/SmoothDamp.h"

#include <algorithm>

namespace {

// Keeps the division for omega finite when the smooth time is zero or negative.
constexpr float ShortestSmoothTime = 0.0001f;

template <class Value>
Value Damp(Value current, Value target, Value& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;

    // From rest at 0 towards 10, with smoothTime 0.5 and deltaTime 0.1, omega is 4, x is 0.4 and
    // decay about 0.67. The gap of -10 and travel of -4 leave about -9.4, so the step returns
    // about 0.6 with a velocity near 10.7.
    const float omega = 2 / std::max(smoothTime, ShortestSmoothTime);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).
    const Value gap = current - target;
    const Value travel = (velocity + omega * gap) * deltaTime;
    const Value gapLeft = (gap + travel) * decay;

    // A negative dot product means that the remaining gap points the other way, so the step passed
    // the target. It then lands there and stops, or the old velocity would carry it on.
    const bool overshot = glm::dot(gap, gapLeft) < 0;
    velocity = overshot ? Value(0) : (velocity - omega * travel) * decay;
    return overshot ? target : target + gapLeft;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The target is restated relative to `current`, so going from 350 to 10 degrees heads for 370
    // instead of back through 180. The result is not wrapped.
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}
