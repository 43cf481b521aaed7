/// How an obstacle bursts: an effect, and pieces that fly off until it is used again.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"

class ClipPlayer;
class EffectsPool;
class PoolableEffect;

namespace TrayGame {

/// Rests unturned, whatever its template says.
class ObstacleDestructionPart : public Component, public IDependency {
public:
    Vec3 centerOfMass{0};   ///< From its origin. The z also scales its spin.
    float destrForce = 60;  ///< Units a second.

    /// Away from the player and along `dir`, but never downwards.
    void DestroyInDirection(Vec3 playerPos, Vec3 dir);
    void Restore();
    void StopCorr() { destrCorr.Stop(); }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { StopCorr(); }

private:
    Routine Fly(Vec3 direction);

    Vec3 defaultLocalPos{0};
    RoutineHandle destrCorr;
};

class ObstacleDestruction : public Component, public IDependency {
public:
    std::vector<Ref<ObstacleDestructionPart>> obstacleParts;
    Ref<PoolableEffect> _destructionEffect;
    std::vector<Ref<ClipPlayer>> obstacleAnimation;  ///< They stand still while it is burst.

    void DestroyObstacle(Vec3 playerPos, Vec3 forceVec);
    void Restore();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<EffectsPool> _effectsPool;
};

}  // namespace TrayGame
