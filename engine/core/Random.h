/// The world's one stream of random numbers: the same seed gives the same run. Not for secrets.
#pragma once

#include <iterator>
#include <stdexcept>

#include "engine/math/Math.h"

namespace Random {
/// 0..1.
float Value();
/// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
float Range(float min, float max);
inline bool Chance(float probability) { return Value() < probability; }
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
Quat Rotation();

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("picked from an empty list");
    return list[Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}
}  // namespace Random
