#include "engine/core/Random.h"

#include <random>

#include "engine/World.h"

namespace Random {
namespace {
// The standard fixes this generator's output but not its distributions', so those are written here.
struct Stream {
    std::mt19937_64 next{World::Current().Settings().seed};
};

uint64_t Next() { return World::Use<Stream>().next(); }

template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Range(-1.f, 1.f);
    } while (SquaredLength(point) > 1);
    return point;
}
}  // namespace

float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int Range(int min, int max) {
    if (min == max) return min;
    const int64_t span = int64_t{max} - min;
    const auto offset = static_cast<int64_t>(Next() % std::abs(span));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

Vec2 InsideUnitCircle() { return InsideUnitBall<Vec2>(); }
Vec3 InsideUnitSphere() { return InsideUnitBall<Vec3>(); }

Vec3 OnUnitSphere() {
    const float height = Range(-1.f, 1.f), angle = Range(0.f, 2 * Pi), radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat Rotation() {
    const Vec3 axis = OnUnitSphere();
    return AngleAxis(Range(0.f, 360.f), axis);
}
}  // namespace Random
