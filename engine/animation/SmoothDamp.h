/// Critically damped smoothing: a value that chases a target without overshooting it.
#pragma once

#include "engine/math/Math.h"

/// One step of `deltaTime` from `current` towards `target`, which takes about `smoothTime` seconds to reach.
/// `velocity` is state that the caller keeps between steps. A step of no time changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// The same for degrees, by the shorter way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);
