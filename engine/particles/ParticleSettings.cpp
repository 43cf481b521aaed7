/*
 * Builds emitter shapes and draws random values from them. Each factory sets the fields that its
 * kind uses, and EmitterShape::Draw turns them into a birth position and direction in the object's
 * space.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/core/Random.h"

// A fixed value has equal ends and needs no random number.
float ParticleRange::Draw() const { return min == max ? min : Random::Range(min, max); }

EmitterShape EmitterShape::Cone(float spreadDegrees, float radius, Vec3 axis) {
    return {.kind = Kind::Cone, .radius = radius, .spreadDegrees = spreadDegrees, .axis = axis};
}

EmitterShape EmitterShape::Sphere(float radius) { return {.kind = Kind::Sphere, .radius = radius}; }

EmitterShape EmitterShape::Ring(float radius, Vec3 axis) {
    return {.kind = Kind::Ring, .radius = radius, .axis = axis};
}

EmitterShape EmitterShape::Box(Vec3 size, Vec3 direction) {
    return {.kind = Kind::Box, .size = size, .axis = direction};
}

EmitterShape::Birth EmitterShape::Draw() const {
    switch (kind) {
        case Kind::Cone: {
            const Quat aim = FromToRotation(Axis::Forward, axis);
            const Vec2 offCenter = Random::InsideUnitCircle();
            // One random point sets both place and tilt: halfway out with a spread of 30 degrees
            // leans 15. A radius of 0 still gives the full spread.
            const float tilt = Radians(spreadDegrees) * glm::length(offCenter);
            return {aim * Vec3(offCenter * radius, 0),
                    aim * Vec3(Normalized(offCenter) * std::sin(tilt), std::cos(tilt))};
        }
        case Kind::Ring: {
            const float angle = Random::Range(0.0f, 2 * Pi);
            const Vec3 outwards = FromToRotation(Axis::Forward, axis) * Vec3(std::cos(angle), std::sin(angle), 0);
            return {outwards * radius, outwards};
        }
        case Kind::Box: {
            const Vec3 share{Random::Value(), Random::Value(), Random::Value()};
            // Centred on the object: a size of 4 covers -2 to 2.
            return {(share - 0.5f) * size, Normalized(axis)};
        }
        case Kind::Sphere: break;
    }
    const Vec3 inside = Random::InsideUnitSphere();
    // The direction does not depend on the radius, so even a radius of 0 sends particles all ways.
    return {inside * radius, Normalized(inside)};
}
