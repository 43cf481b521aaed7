#include "scenes/art/Effects.h"

#include "scenes/art/Palette.h"

using namespace Palette;

namespace Effects {
namespace {
ParticleSettings Burst(ParticleSettings settings) {
    settings.duration = 0.1f;
    settings.loop = false;
    settings.playOnEnable = false;
    settings.sizeOverLife = {{0, 0.5f}, {0.15f, 1}, {1, 0, Ease::InCubic}};
    return settings;
}
}  // namespace

ParticleSettings Confetti(int count) {
    return Burst({.burst = count,
                  .shape = EmitterShape::Cone(30, 0.2f),
                  .lifetime = {1.1f, 1.7f},
                  .speed = {7, 14},
                  .size = {0.2f, 0.32f},
                  .spin = {200, 500},
                  .colors = {Yellow, Magenta, Cyan, Lime, White, Orange},
                  .gravity = 9,
                  .drag = 2,
                  .look = ParticleLook::Confetti});
}

ParticleSettings Stars(Color color, int count) {
    return Burst({.burst = count,
                  .shape = EmitterShape::Sphere(0.3f),
                  .lifetime = {0.5f, 0.9f},
                  .speed = {3, 6},
                  .size = {0.3f, 0.55f},
                  .spin = {-200, 200},
                  .colors = {color, White},
                  .drag = 3,
                  .look = ParticleLook::Star});
}

ParticleSettings Dust(float radius) {
    return Burst({.burst = 14,
                  .shape = EmitterShape::Ring(radius),
                  .lifetime = {0.35f, 0.55f},
                  .speed = {2, 4},
                  .size = {0.4f, 0.75f},
                  .colors = {White, Cream, Cloud},
                  .gravity = -3,
                  .drag = 4});
}

ParticleSettings Sparks(Color color, int count) {
    return Burst({.burst = count,
                  .shape = EmitterShape::Cone(70, 0.3f),
                  .lifetime = {0.25f, 0.45f},
                  .speed = {4, 8},
                  .size = 0.1f,
                  .colors = {color, White},
                  .gravity = 14,
                  .look = ParticleLook::Streak});
}

ParticleSettings Blast(float radius) {
    return Burst({.burst = 24,
                  .shape = EmitterShape::Sphere(radius / 3),
                  .lifetime = {0.4f, 0.8f},
                  .speed = {radius, radius * 4},
                  .size = {radius * 0.4f, radius * 0.9f},
                  .colors = {Yellow, Orange, Coral, Cream},
                  .gravity = -3,
                  .drag = 4});
}

}  // namespace Effects
