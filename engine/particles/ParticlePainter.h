/// Turns the particles of one system into triangles for one view.
#pragma once

#include "engine/particles/ParticleSystem.h"

class View;

struct ParticlePainter {
    const ParticleSettings& settings;
    const View& view;
    Mat4 toWorld;  ///< From the space that the particles move in.
    Quat turn;     ///< The rotation of that space.
    float unit;    ///< The size in the world of a particle of size 1.
    Color tint;

    /// At the particle's present age.
    static float SizeOf(const Particle& particle, const ParticleSettings& settings);

    void Paint(const Particle& particle, TriangleList& list) const;
};
