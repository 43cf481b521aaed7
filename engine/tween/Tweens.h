/// Starts and kills tweens.
///
///     Tweens::Scale(button, Vec3(1.2f), 0.35f).SetEase(Ease::OutBack).OnComplete([self] { self->Unlock(); });
///
/// A tween runs on game time, also while its target is inactive, and ends when its target is destroyed.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Tween.h"

namespace Tweens {

Tween Move(SceneObject& target, Vec3 position, float seconds);
Tween LocalMove(SceneObject& target, Vec3 position, float seconds);
// These leave the other two axes to whoever else moves the object.
Tween MoveY(SceneObject& target, float y, float seconds);
Tween LocalMoveX(SceneObject& target, float x, float seconds);
/// Along a path in the world, at an even pace but for the ease.
Tween MoveAlong(SceneObject& target, BezierPath path, float seconds);

/// By the shortest way.
Tween Rotate(SceneObject& target, Vec3 eulerDegrees, float seconds);

Tween Scale(SceneObject& target, Vec3 scale, float seconds);

/// See Tint.h for what counts as an object's colour and alpha.
Tween Tint(SceneObject& target, Color color, float seconds);
Tween Fade(SceneObject& target, float alpha, float seconds);

/// Calls `set` with each value for as long as `target` exists.
Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Tracked& target, Color from, Color to, float seconds, std::function<void(Color)> set);

/// Swings out by `punch` and dies away, with `vibrato` swings a second. `elasticity` is the share of each swing that
/// goes beyond the start on the other side. Punches and shakes end on the value they began on, also when they overlap.
Tween PunchPosition(SceneObject& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Each jolt goes opposite to the last, give or take `randomness` degrees.
Tween ShakePosition(SceneObject& target, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

void Kill(const Tracked& target);
void KillById(const std::string& id);
bool IsTweening(const Tracked& target);

}  // namespace Tweens
