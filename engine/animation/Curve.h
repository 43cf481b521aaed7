/// A number that changes over time, drawn through keyframes.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/Keyframe.h"

/// Straight between its keys unless a key names an ease:
///
///     Curve hop{{0, 0}, {0.4f, 1, Ease::OutQuad}, {0.8f, 0, Ease::InQuad}};
///
/// Keys are given in order of time. A curve without keys is 0 everywhere.
class Curve {
public:
    using Key = Keyframe<float>;

    WrapMode preWrapMode = WrapMode::Clamp;   ///< Before the first key.
    WrapMode postWrapMode = WrapMode::Clamp;  ///< After the last key.

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    /// From `from` at time 0 to `to` at time 1.
    static Curve Linear(float from = 0, float to = 1);
    static Curve Eased(Ease ease, float from = 0, float to = 1);
    /// Leaves and reaches every key flat.
    static Curve Smooth(std::vector<Key> keys);

    /// A copy that wraps this way at both ends.
    Curve Wrapped(WrapMode mode) const;

    float Evaluate(float time) const;

    bool IsEmpty() const { return _keys.empty(); }
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};
