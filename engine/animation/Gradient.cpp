/*
 * Blends colours between neighbouring keys through SampleKeys, so a position outside the keys
 * takes the colour of the nearest end.
 */
#include "engine/animation/Gradient.h"

#include "engine/math/Math.h"

Gradient Gradient::Between(Color from, Color to) { return {Key{0, from}, Key{1, to}}; }

Gradient Gradient::FadeOut(float start) { return {Key{start, {1, 1, 1, 1}}, Key{1, {1, 1, 1, 0}}}; }

Color Gradient::Evaluate(float position) const {
    if (_keys.empty()) return {1, 1, 1, 1};
    return SampleKeys(_keys, position, LerpUnclamped<Color>);
}
