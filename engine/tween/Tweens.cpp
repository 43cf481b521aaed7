/*
 * Builds each tween from two steps: a begin function, which the tween system calls once the delay
 * is over, and the apply function that it returns, which writes a value for every eased factor.
 * Tweens towards a goal read their start value in begin, whereas Drive is for those whose course
 * is fixed beforehand. Punches and shakes are lists of offsets added to a rest value, which
 * overlapping swings of one property pass on to each other through the system's list. Kills and
 * queries search that same list, by target or by id.
 */
#include "engine/tween/Tweens.h"

#include "engine/World.h"
#include "engine/animation/Keyframe.h"
#include "engine/animation/Tint.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/LayoutTransform.h"

// The functions here capture their target by reference: the system calls them only while it exists.
namespace Tweens {
namespace {

using detail::TweenState;
using Offsets = std::vector<Keyframe<Vec3>>;

constexpr int FewestSwings = 2;
constexpr float ShakeDepthDegrees = 45;  // How far a jolt may leave the x-y plane.

detail::TweenSystem& Running() { return World::Use<detail::TweenSystem>(); }

// The settings left out here, such as ease, loops and clock, keep the defaults of `TweenState`;
// callers change them through the returned tween, as Swing does with its ease.
Tween Start(const Tracked& target, float seconds, std::function<TweenState::Apply(TweenState&)> begin) {
    return Running().Add({.target = target, .duration = seconds, .begin = std::move(begin)});
}

// For tweens with no start value to read: begin ignores the state and hands out a copy of the same
// function.
Tween Drive(const Tracked& target, float seconds, TweenState::Apply apply) {
    return Start(target, seconds, [apply = std::move(apply)](TweenState&) { return apply; });
}

/// Exact at the end, and free to overshoot.
template <class T>
T Between(const T& from, const T& to, float factor) {
    // Rounding in the interpolation could miss the goal by a little, so a factor of 1 returns the
    // goal itself. Factors above 1, from eases that overshoot, still go through the formula.
    if (factor == 1) return to;
    if constexpr (std::is_same_v<T, Quat>) {
        // Normalized, since rounding and overshooting factors can leave the quaternion slightly
        // off unit length.
        return glm::normalize(glm::slerp(from, to, factor));
    } else {
        return LerpUnclamped(from, to, factor);
    }
}

// `get` and `set` may be member functions, free functions or lambdas, hence `std::invoke`.
template <class T, class Get, class Set>
Tween Towards(SceneObject& target, T to, float seconds, Get get, Set set) {
    return Start(target, seconds, [&target, to, get, set](TweenState&) {
        // Read in begin and not when the tween is made, so that a delayed tween starts from where
        // the object is by then.
        const T from = std::invoke(get, target);
        return [&target, from, to, set](float factor) { std::invoke(set, target, Between(from, to, factor)); };
    });
}

template <class Get, class Set>
Tween AxisTowards(SceneObject& target, int axis, float to, float seconds, Get get, Set set) {
    const auto getAxis = [axis, get](SceneObject& object) { return std::invoke(get, object)[axis]; };
    return Towards(target, to, seconds, getAxis, [axis, get, set](SceneObject& object, float value) {
        // The vector is read afresh for every step and only one element replaced. With a stored
        // vector, the tween would undo what others do to the remaining axes.
        Vec3 vector = std::invoke(get, object);
        vector[axis] = value;
        std::invoke(set, object, vector);
    });
}

// A plain function, so that Towards and Swing can take it as their setter.
void SetScale(SceneObject& object, Vec3 scale) { object.SetLocalScale(scale); }

/// Adds the offsets to a property. It shares its rest value with a swing of that property that is under way.
template <class Get, class Set>
Tween Swing(SceneObject& target, std::string property, Offsets offsets, float seconds, Get get, Set set) {
    const auto begin = [=, &target](TweenState& state) {
        // The search runs before this state gets its `swungProperty`; a tween that begins for the
        // first time therefore can't find itself.
        const TweenState* other = Running().FindPlaying(
            [&](const TweenState& tween) { return tween.target == state.target && tween.swungProperty == property; });
        state.swungProperty = property;
        // With rest at x = 10 and a first punch holding the object at 13, a second punch takes
        // over 10. Reading the property would give 13, and the object would end up displaced.
        state.restValue = other ? other->restValue : std::invoke(get, target);
        return [=, &target, rest = state.restValue](float factor) {
            std::invoke(set, target, rest + SampleKeys(offsets, factor, LerpUnclamped<Vec3>));
        };
    };
    // Linear, because the keys carry eases of their own; the default ease on top would bend their
    // timing.
    return Start(target, seconds, begin).SetEase(Ease::Linear);
}

Tween SwingPosition(SceneObject& target, Offsets offsets, float seconds) {
    return Swing(target, "position", std::move(offsets), seconds, &SceneObject::LocalPosition,
                 &SceneObject::SetLocalPosition);
}

/// From rest to rest. `offset` gets the number of each swing and how much of the first one's energy is left.
Offsets Swings(int vibrato, float seconds, const std::function<Vec3(int swing, float energy)>& offset) {
    // At 10 swings a second, 0.5 seconds give 5 swings. Very short tweens still get two, one to
    // each side.
    const int count = std::max(FewestSwings, TruncateToInt(static_cast<float>(vibrato) * seconds));
    Offsets offsets{{0, Vec3(0)}};
    for (int swing = 0; swing < count; ++swing) {
        // The peak lies in the middle of each swing's share of the time. With 5 swings the peaks
        // come at 0.1, 0.3, 0.5, 0.7 and 0.9, with energies 1, 0.8, 0.6, 0.4 and 0.2.
        const float done = static_cast<float>(swing) / static_cast<float>(count);
        offsets.push_back({done + 0.5f / static_cast<float>(count), offset(swing, 1 - done), Ease::OutQuad});
    }
    offsets.push_back({1, Vec3(0), Ease::OutQuad});
    return offsets;
}

// Even swings go along `punch`, odd ones against it. A punch of 10 with elasticity 0.5 and 5
// swings peaks at 10, -4, 6, -2 and 2; at elasticity 0 the odd swings only come back to rest.
Offsets Punches(Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Swings(vibrato, seconds, [=](int swing, float energy) {
        return punch * energy * (swing % 2 == 0 ? 1 : -Clamp01(elasticity));
    });
}

}  // namespace

Tween Move(SceneObject& target, Vec3 position, float seconds) {
    return Towards(target, position, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween LocalMove(SceneObject& target, Vec3 position, float seconds) {
    return Towards(target, position, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween MoveY(SceneObject& target, float y, float seconds) {
    return AxisTowards(target, 1, y, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween LocalMoveX(SceneObject& target, float x, float seconds) {
    return AxisTowards(target, 0, x, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

// The path moves into the function, so the tween doesn't depend on the caller's copy.
Tween MoveAlong(SceneObject& target, BezierPath path, float seconds) {
    return Drive(target, seconds,
                 [&target, path = std::move(path)](float factor) { target.SetPosition(path.PointAt(factor)); });
}

Tween Rotate(SceneObject& target, Vec3 eulerDegrees, float seconds) {
    return Towards(target, Euler(eulerDegrees), seconds, &SceneObject::Rotation, &SceneObject::SetRotation);
}

Tween Scale(SceneObject& target, Vec3 scale, float seconds) {
    return Towards(target, scale, seconds, &SceneObject::LocalScale, SetScale);
}

Tween Tint(SceneObject& target, Color color, float seconds) { return Towards(target, color, seconds, TintOf, SetTint); }

Tween Fade(SceneObject& target, float alpha, float seconds) {
    return Towards(target, alpha, seconds, AlphaOf, SetAlpha);
}

// Everything is captured by value, since the arguments are gone by the time the tween runs.
Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Drive(target, seconds, [=](float factor) { set(Between(from, to, factor)); });
}

Tween Value(const Tracked& target, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return Drive(target, seconds, [=](float factor) { set(Between(from, to, factor)); });
}

Tween PunchPosition(SceneObject& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return SwingPosition(target, Punches(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchScale(SceneObject& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Swing(target, "scale", Punches(punch, seconds, vibrato, elasticity), seconds, &SceneObject::LocalScale,
                 SetScale);
}

// All jolts are drawn here, when the tween is made, and not while it plays.
Tween ShakePosition(SceneObject& target, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    float heading = Random::Range(0.0f, 360.0f);
    const auto jolt = [&](int, float energy) {
        // Carried from jolt to jolt, which relies on Swings calling in order. From 30 degrees with
        // a randomness of 90, the next heading lies between 120 and 300.
        heading += 180 + Random::Range(-randomness, randomness);
        const float tilt = Random::Range(-ShakeDepthDegrees, ShakeDepthDegrees);
        // The tilt turns the x axis out of the plane first, then the heading turns the result
        // about the forward axis. `strength` scales each axis by itself, so a z of 0 keeps the
        // shake flat.
        const Vec3 direction = AngleAxis(heading, Axis::Forward) * (AngleAxis(tilt, Axis::Up) * Axis::Right);
        return direction * strength * (fadeOut ? energy : 1);
    };
    return SwingPosition(target, Swings(vibrato, seconds, jolt), seconds);
}

// Matches by the address of the object, whatever property the tween drives.
void Kill(const Tracked& target) {
    Running().KillIf([&](const TweenState& tween) { return tween.target.Get() == &target; });
}

void KillById(const std::string& id) {
    Running().KillIf([&](const TweenState& tween) { return tween.id == id; });
}

// Paused and completed tweens don't count as playing.
bool IsTweening(const Tracked& target) {
    return Running().FindPlaying([&](const TweenState& tween) { return tween.target.Get() == &target; });
}

}  // namespace Tweens
