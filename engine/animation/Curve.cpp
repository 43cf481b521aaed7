/*
 * Evaluates a number over time by first bringing the time into the span of the keys and then
 * blending the two keys around it.
 */
#include "engine/animation/Curve.h"

Curve::Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

// A single key spans no time, so WrapTime gives 0 and every time lands on that key.
Curve Curve::Constant(float value) { return {Key{0, value}}; }

Curve Curve::Linear(float from, float to) { return Eased(Ease::Linear, from, to); }

Curve Curve::Eased(Ease ease, float from, float to) { return {Key{0, from}, Key{1, to, ease}}; }

Curve Curve::Smooth(std::vector<Key> keys) {
    for (Key& key : keys) key.ease = Ease::SmoothStep;
    return Curve(std::move(keys));
}

Curve Curve::Wrapped(WrapMode mode) const {
    Curve wrapped = *this;
    wrapped.preWrapMode = wrapped.postWrapMode = mode;
    return wrapped;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;

    const float start = _keys.front().time;
    const float end = _keys.back().time;
    if (time < start || time > end) {
        // Wrapping counts from the first key: with keys from 1 to 3 and Loop, time 3.5 becomes 1 +
        // 0.5.
        time = start + WrapTime(time - start, end - start, time < start ? preWrapMode : postWrapMode);
    }
    return SampleKeys(_keys, time, [](float from, float to, float factor) { return from + (to - from) * factor; });
}
