/*
 * Throws an obstacle's parts outwards and puts them back for the next use. DestroyObstacle plays
 * the effect, stops the clips and starts a flight routine on each active part. Restore ends the
 * flights and returns the parts to the local positions recorded at setup, which must therefore run
 * while they are at rest.
 */
#include "minigames/tray/objects/ObstacleDestruction.h"

#include "engine/animation/ClipPlayer.h"
#include "ui/widgets/EffectsPool.h"

namespace TrayGame {

namespace {
// Added to or taken from a part's force, so 60 gives a speed between 30 and 90.
constexpr float SpeedSpread = 30;
/// The speed of the fall, over the square of the flight's time.
constexpr float FallGrowth = 100;
}  // namespace

void ObstacleDestructionPart::DependencyInitialize(IDependencyContainer&, const Lifetime&) {
    defaultLocalPos = Object().LocalPosition();
}

void ObstacleDestructionPart::DestroyInDirection(Vec3 playerPos, Vec3 dir) {
    Vec3 direction = Normalized(Object().Position() + centerOfMass - playerPos) + dir;
    // Clamped before normalizing, so a downward share is dropped without loss of speed: (1, -1, 0)
    // becomes (1, 0, 0).
    direction.y = std::max(direction.y, 0.f);
    StopCorr();
    destrCorr = StartRoutine(Fly(Normalized(direction)));
}

Routine ObstacleDestructionPart::Fly(Vec3 direction) {
    const float speed = destrForce + Random::Range(-SpeedSpread, SpeedSpread);
    const float spinFactor = Random::Range(0.9f, 1.5f);
    // The flight has no exit and goes on until StopCorr. Its fall speed is 25 after half a second
    // and 100 after one.
    for (float time = 0;;) {
        Object().Translate((direction * speed - Axis::Up * FallGrowth * time * time) * Time::Delta(), Space::World);
        // Drawn afresh each frame, so the spin wavers. A part with a zero centerOfMass.z does not
        // spin, and a negative one turns the other way.
        const float spin = spinFactor * Random::Range(-60.f, -30.f) * centerOfMass.z;
        Object().RotateAround(Object().Position() + centerOfMass, Axis::Up, spin * Time::Delta());
        time += Time::Delta();
        co_await NextFrame();
    }
}

void ObstacleDestructionPart::Restore() {
    StopCorr();
    Object().SetLocalPosition(defaultLocalPos).SetLocalRotation(NoRotation);
}

void ObstacleDestruction::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _effectsPool = container.GetService<EffectsPool>();
}

void ObstacleDestruction::DestroyObstacle(Vec3 playerPos, Vec3 forceVec) {
    _effectsPool->CreateAndPlayEffect(_destructionEffect, playerPos);
    for (const auto& animation : obstacleAnimation) animation->Stop();
    for (const auto& part : obstacleParts) {
        if (part->IsActiveAndEnabled()) part->DestroyInDirection(playerPos, forceVec);
    }
}

void ObstacleDestruction::Restore() {
    for (const auto& part : obstacleParts) part->Restore();
    for (const auto& animation : obstacleAnimation) {
        animation->Stop();
        // A pooled obstacle is never switched off and on, which is what would start it again.
        if (animation->playOnEnable) animation->Play();
    }
}

}  // namespace TrayGame
