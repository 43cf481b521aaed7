/// A knife of the target-hit game. It spins in flight, sticks in a ring when the coordinator gives it a hit, drops off
/// at a flip and sticks in the ground, counts as a miss below its kill height, and hangs still through a pause.
#pragma once

#include <vector>

#include "app/audio/SoundRegistryBind.h"
#include "engine/Engine.h"

class BoxCollider;
class MeshRenderer;
class PhysicsBody;

namespace TargetHit {

class ThrowObjectController : public Component {
public:
    float verticalOffset = 0;  ///< Raised by this much on sticking; set at the throw.
    Vec2 spinSpeed{300, 600};  ///< Degrees a second of the blade in flight.
    float killY = -10;
    Ref<SceneObject> failVFX;
    Ref<SceneObject> specialTrailVFX, baseTrailVFX;
    Ref<BoxCollider> hitCollider, fallCollider;
    Ref<SceneObject> fallPoint;  ///< The point of the blade that meets the ground.
    Ref<MeshRenderer> render;
    bool isTrigerred = false;  ///< Stuck in a ring.
    bool isRare = false;
    float curSpeed = 0;
    bool isKilled = false;
    bool isFallen = false;
    bool isInTarget = false;
    Ref<PhysicsBody> Rb;
    bool IsPulled = false;
    float _pullForce = 0;
    Ref<SceneObject> _pullTransform;
    SoundRegistryBind _soundKnifePierce, _soundKnifeWoosh;
    std::vector<SoundRegistryBind> _soundKnifePierces, _soundKnifeWooshes;
    SoundRegistryBind _soundKnifePierceSpecial, _soundKnifeWooshSpecial;
    SoundRegistryBind _soundKnifeMagnetAttract;
    Vec3 _currentVelocity{0};

    void OnTargetZoneEnter(const Ref<SceneObject>& parent);
    void OnFall();
    void OnPull(float pullForce, const Ref<SceneObject>& magnetTransform);
    void OnPauseContinueVelocityToggle(bool isResumed);
    void SetRare();
    void PlayThrowSFX();
    Routine SoundEffectDelayCorr(float delay, SoundRegistryBind bind);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Miss();
    void Play(const SoundRegistryBind& sound, float volume = 1) const;
};

}  // namespace TargetHit
