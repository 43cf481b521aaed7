/// A colour that changes along the way from 0 to 1.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/Keyframe.h"
#include "engine/math/Color.h"

/// Keys are given in order. A gradient without keys is white everywhere.
class Gradient {
public:
    using Key = Keyframe<Color>;

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : _keys(keys) {}

    static Gradient Between(Color from, Color to);
    /// White, solid up to `start` and gone at 1.
    static Gradient FadeOut(float start = 0);

    Color Evaluate(float position) const;

    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};
