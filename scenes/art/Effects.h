/// Particle effects that suit any game. Each is one burst that waits for Play; change what differs and hand it to
/// AddParticles.
#pragma once

#include "engine/particles/ParticleSettings.h"

namespace Effects {

/// Thrown upwards, and flutters down.
ParticleSettings Confetti(int count = 40);
ParticleSettings Stars(Color color, int count = 10);
/// Puffs that roll outwards along the ground from something of this radius that has landed.
ParticleSettings Dust(float radius);
ParticleSettings Sparks(Color color, int count = 14);
/// A cartoon ball of fire and smoke.
ParticleSettings Blast(float radius);

}  // namespace Effects
