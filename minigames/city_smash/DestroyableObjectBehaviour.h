/// A building of stacked floors. Each accepted hit scores and takes the bottom floor away while the rest sinks; the
/// last floor blows up and leaves the platform.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "minigames/framework/MinigameScoreData.h"

class PoolableEffect;

namespace CitySmash {

class GameManager;
class PinataMascotController;

class DestroyableObjectBehaviour : public Component, public IMinigameScoresEmitter {
public:
    Ref<PoolableEffect> _exlosionVfxPrefab;  ///< At every accepted hit.
    Ref<PinataMascotController> _pinataObject;
    bool isJustMascot = false;  ///< Only a mascot's stand: one hit detonates the mascot.
    float _sfxPinataScreamVolume = 1.5f;

    static constexpr Vec3 _explodeOffset{0, 9, 0};
    static constexpr float _maxAngularVelocity = 16;
    static constexpr float _velocityDamper = 0.2f;

    /// Bottom first.
    const std::vector<Ref<SceneObject>>& Blocks() const { return _blocks; }
    bool CanBeDestroyed() const { return _canBeDestroyed; }

    /// Takes its floors: each object with a mesh renderer, itself included, in the order of the tree. The mascot's
    /// own renderers are not floors.
    void CollectChildren(std::vector<Ref<SceneObject>>* list);

    bool IsMultiplierNeeded() const override { return false; }
    Vec3 GetEmitWorldPosition() const override { return Object().Position(); }
    std::string GetEmitterType() const override { return "destroyableObjectBehaviour"; }

    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine DestroyBlock(Collision collision);
    void BlowUp(const Collision& collision);
    void MoveToLastFloorLayer();

    std::vector<Ref<SceneObject>> _blocks;
    float _blockFallTimer = 0.2f;
    bool _canBeDestroyed = true;
    Ref<GameManager> _gameManager;
    RoutineHandle _collapse;
};

}  // namespace CitySmash
