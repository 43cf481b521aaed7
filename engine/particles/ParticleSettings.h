/// What a particle system emits, and how its particles move and look.
#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"

/// A number that each particle draws anew: `{0.5f, 1.5f}`, or just `1`.
struct ParticleRange {
    float min = 0;
    float max = 0;

    ParticleRange(float value = 0) : min(value), max(value) {}
    ParticleRange(float min, float max) : min(min), max(max) {}

    float Draw() const;
};

/// Where particles are born and which way they leave, in the space of the system's object.
struct EmitterShape {
    enum class Kind { Cone, Sphere, Ring, Box };

    struct Birth {
        Vec3 position;
        Vec3 direction;
    };

    Kind kind = Kind::Sphere;
    float radius = 0;
    float spreadDegrees = 0;
    Vec3 size{0};
    Vec3 axis = Axis::Up;

    /// From a disc, up to `spreadDegrees` away from the axis.
    static EmitterShape Cone(float spreadDegrees, float radius = 0, Vec3 axis = Axis::Up);
    /// From inside a ball, outwards.
    static EmitterShape Sphere(float radius = 0);
    /// From a circle around the axis, outwards. In the UI the axis is Axis::Forward.
    static EmitterShape Ring(float radius = 0, Vec3 axis = Axis::Up);
    /// From inside a box, all one way.
    static EmitterShape Box(Vec3 size, Vec3 direction = Axis::Up);

    Birth Draw() const;
};

/// Particles are small polygons without a picture, so that all effects together take one or two draw calls.
enum class ParticleLook {
    Disc,      ///< A flat octagon.
    Glow,      ///< A dot that fades towards its rim.
    Square,    ///< Shows the texture of the system's material, if there is one.
    Star,      ///< Five points.
    Ring,      ///< A thin circle: a shock wave.
    Streak,    ///< A sliver along the particle's motion, `stretch` sizes long.
    Confetti,  ///< A slip of paper that tumbles.
    Chunk,     ///< A shaded lump that tumbles: debris and drops.
    Strip,     ///< Lies along the particle's own forward axis, `stretch` sizes long, and faces its up axis.
};

/// Lengths are in the units of the system's object. Written with designated initialisers, in this order:
///
///     {.loop = false, .burst = 12, .lifetime = {0.4f, 0.7f}, .speed = 3, .size = 0.2f, .colors = {Gold, Cream},
///      .gravity = 9, .sizeOverLife = Curve::Linear(1, 0), .look = ParticleLook::Star}
struct ParticleSettings {
    float duration = 1;  ///< Seconds of one round of emission.
    bool loop = true;
    bool playOnEnable = true;
    float delay = 0;
    Clock clock = Clock::Game;
    bool worldSpace = false;  ///< Particles stay behind when the object moves on.
    int maxParticles = 200;

    int burst = 0;   ///< At the start of each round.
    float rate = 0;  ///< Per second.
    EmitterShape shape;

    ParticleRange lifetime = 1;
    ParticleRange speed = 1;
    ParticleRange size = 0.2f;  ///< From side to side.
    ParticleRange spin = 0;     ///< Degrees a second. A particle that spins is born at a random angle.
    std::vector<Color> colors;  ///< Each particle takes one of them; white without any.

    float gravity = 0;  ///< Downwards in the world; below zero they rise.
    float drag = 0;     ///< Share of the speed that is lost per second.

    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;

    ParticleLook look = ParticleLook::Disc;
    float stretch = 4;
    bool additive = false;
};
