/// Keyframes and what happens to time beyond them: the common ground of curves, gradients and clips.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Ease.h"

/// What time does past the end.
enum class WrapMode { Clamp, Loop, PingPong };

/// Brings `time` into 0..length.
float WrapTime(float time, float length, WrapMode mode);

template <class Value>
struct Keyframe {
    float time = 0;
    Value value{};
    Ease ease = Ease::Linear;  ///< Shapes the way from the key before to this one.
};

/// The value at `time` of keys in order of time, of which there is at least one. The first and last values hold.
template <class Value, class Blend>
Value SampleKeys(const std::vector<Keyframe<Value>>& keys, float time, Blend blend) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe<Value>& previous = *(next - 1);
    const float progress = (time - previous.time) / (next->time - previous.time);
    return blend(previous.value, next->value, ApplyEase(next->ease, progress));
}
