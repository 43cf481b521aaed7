/// A firework ball: it bounces with a random turn, may steer towards the nearest building, keeps a least speed and is
/// used up after so many contacts.
#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;
class ParticleSystem;
class PhysicsBody;
class PoolableEffect;

namespace CitySmash {

class GameManager;

class BallBehaviour : public Component {
public:
    int _maxNumberOfBounces = 0;         ///< Contacts after which it is used up.
    float _additionalAngleOnBounce = 0;  ///< Degrees: the largest random turn at a wall.
    Ref<PoolableEffect> _bounceVfxPrefab;
    bool _autoAimAtBuildings = false;
    int _numberOfBouncesForAutoAim = 4;  ///< Wall bounces in a row between two steerings.
    Ref<MeshRenderer> _meshRenderer;     ///< Found among its children when unset.
    Ref<ParticleSystem> _trailParticle;
    Ref<PoolableEffect> ballDestroyVfxPrefab;  ///< The firework look replaces it.
    Ref<PhysicsBody> _rb;                      ///< Found on the ball when unset.
    float _sfxTrailVolume = 0.15f;

    const Ref<PhysicsBody>& Rb() const { return _rb; }
    int BounceCount() const { return _bounceCount; }
    int AutoAimBounceCount() const { return _autoAimBounceCount; }
    bool IsUsedUp() const { return _isUsedUp; }

    /// Sent back from the goose's zone.
    void StrikeRicochet();
    void ForceExplode();
    /// Vanishes at once, and is gone a second later.
    void Destroy();
    void DestroySelf();

    void OnStart() override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void PlayEffect(const Ref<PoolableEffect>& effect, Vec3 position) const;
    void UseUp(Vec3 effectPosition);
    void Steer();
    void TurnAtRandom(const Collision& collision);
    void FaceVelocity();

    int _bounceCount = 0;
    int _autoAimBounceCount = 0;
    Ref<SceneObject> _nearestBuilding;
    Ref<GameManager> _gameManager;
    bool _isUsedUp = false;
};

}  // namespace CitySmash
