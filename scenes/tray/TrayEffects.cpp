/*
 * Builds the tray's particle effects in code. The four pooled ones take ready-made settings,
 * change a few fields and pass through EffectOf, which turns them into a template carrying a
 * PoolableEffect. The wake and the power wave are plain templates that emit at a steady rate in
 * world space, so their drops stay where they were thrown while the emitter moves on. ShockRing
 * returns settings only, and its caller attaches them.
 */
#include "scenes/tray/TrayEffects.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"
#include "scenes/tray/Course.h"
#include "ui/widgets/EffectsPool.h"

using namespace Palette;

namespace TrayGame {

namespace {
/// The shared effects are made for a goose of size 1.
constexpr float EffectScale = 5;

// Each burst gets an object of its own, so one effect can mix looks, as the feathers do with their
// dust. The scale goes on those objects, and the template's root keeps its own.
PoolableEffect& EffectOf(std::string name, std::initializer_list<ParticleSettings> bursts) {
    SceneObject& effect = CreateTemplate(std::move(name));
    for (const ParticleSettings& burst : bursts)
        AddParticles(effect, "Burst", burst).Object().SetLocalScale(EffectScale);
    return effect.AddComponent<PoolableEffect>();
}
}  // namespace

PoolableEffect& SplashEffect(int drops) {
    ParticleSettings splash = Effects::Sparks(Cyan, drops);
    splash.look = ParticleLook::Disc;
    splash.shape = EmitterShape::Cone(45, 0.4f);
    splash.speed = {2, 4.5f};
    splash.size = {0.12f, 0.3f};
    return EffectOf("Splash", {splash});
}

PoolableEffect& FeathersEffect() {
    ParticleSettings feathers = Effects::Confetti(16);
    feathers.colors = {Yellow, White, Cream};
    feathers.speed = {4, 9};
    return EffectOf("Feathers", {feathers, Effects::Dust(0.3f)});
}

PoolableEffect& CrashEffect() { return EffectOf("Crash", {Effects::Blast(1.1f), Effects::Stars(Yellow)}); }

PoolableEffect& CollectEffect() {
    ParticleSettings stars = Effects::Stars(Gold, 16);
    // The cone leans about 22 degrees up from +x, since 0.4 / 1 is the tangent of that angle. +x
    // is the way the course runs.
    stars.shape = EmitterShape::Cone(35, 0.4f, Normalized(Vec3(1, 0.4f, 0)));
    stars.speed = {8, 18};  // They keep up with the player for a moment.
    return EffectOf("Collect", {stars});
}

SceneObject& WakeTemplate() {
    SceneObject& wake = CreateTemplate("Wake");
    const ParticleSettings spray{.worldSpace = true,
                                 .rate = 60,
                                 .shape = EmitterShape::Cone(70, 3),
                                 .lifetime = {0.3f, 0.5f},
                                 .speed = {8, 16},
                                 .size = {0.8f, 1.7f},
                                 .colors = {White, White, Cyan},
                                 .gravity = 45,
                                 .sizeOverLife = Curve::Linear(1, 0.2f)};
    // Emission starts switched off, so whoever uses the wake has to turn it on. The offset puts
    // the spray at the underside of an item whose centre is the wake's origin.
    AddParticles(wake, "Spray", spray, {0, -ItemRadius, 0}).emissionEnabled = false;
    return wake;
}

SceneObject& PowerWaveTemplate() {
    SceneObject& wave = CreateTemplate("PowerWave");
    Model crest;
    crest.Dome(8, Cyan).Scale(1, 1.5f, 0.5f).Gradient(White);
    AddModel(wave, "Crest", crest);
    // The box is as wide as the flume, since x lies across a wave that looks along +z. At 70 drops
    // a second, each living half a second, about 35 are in the air at once.
    const ParticleSettings foam{.worldSpace = true,
                                .rate = 70,
                                .shape = EmitterShape::Box({FlumeWidth, 10, 2}),
                                .lifetime = 0.5f,
                                .speed = {10, 25},
                                .size = {2, 4},
                                .colors = {White, Cyan},
                                .gravity = 50,
                                .sizeOverLife = Curve::Linear(1, 0)};
    AddParticles(wave, "Foam", foam, {0, 6, 0});
    wave.SetActive(false);
    return wave;
}

// One motionless particle makes the whole ring, and its size curve does the rest. It neither loops
// nor plays when enabled, so it shows only when something plays it.
ParticleSettings ShockRing() {
    return {.duration = 0.1f,
            .loop = false,
            .playOnEnable = false,
            .burst = 1,
            .lifetime = 0.4f,
            .speed = 0,
            .size = 36,
            .colors = {Cyan},
            .sizeOverLife = Curve::Linear(),
            .look = ParticleLook::Ring};
}

}  // namespace TrayGame
