/// The rings of the target: each ring zone reports the knives that enter it, the coordinator above them turns one
/// contact a physics step into a hit, and the flipper spins the umbrella and tips it over after every wave.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

class Animator;
class ParticleSystem;
struct AnimationClip;

namespace TargetHit {

class CollisionCoordinator;
class Flipping;
class ThrowObjectController;

/// How one ring scores.
struct TubeColliderSettings {
    int baseScore = 1;
    int starsCount = 0;            ///< Not used.
    Ref<ParticleSystem> starsVFX;  ///< A ring that has one is a starred ring.
    std::vector<Ref<SceneObject>> perfectsVFX;
};

class TargetZoneController : public Component {
public:
    Ref<SceneObject> renderPart;
    Ref<SceneObject> perfectSpawnPoint;
    TubeColliderSettings setting;
    bool bullseye = false;  ///< Not used.
    float radius = 0;
    Ref<CollisionCoordinator> owner;
    Ref<Flipping> flipper;
    Vec3 _initialRenderPartPosition{0};
    bool isBouncing = false;

    Ref<SceneObject> RenderPart() const { return renderPart; }
    Ref<SceneObject> PerfectSpawnPoint() const { return perfectSpawnPoint; }
    float Radius() const { return radius; }
    Vec3 InitialRenderPartPosition() const { return _initialRenderPartPosition; }

    void OnHit(Vec3 hitPos, bool isRare);

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Tween tween;  ///< The last bounce.
    bool _hasBounced = false;
};

/// A knife and the ring zone that it entered.
struct CollidePair {
    Ref<ThrowObjectController> initiator;
    Ref<TargetZoneController> receiver;
};

class CollisionCoordinator : public Component {
public:
    std::vector<CollidePair> frameCollisions;

    void RegisterCollision(const Ref<ThrowObjectController>& initiator, const Ref<TargetZoneController>& receiver);
    /// Resolves at most one of this step's contacts.
    void OnPhysicsStep() override;
};

class Flipping : public Component {
public:
    static inline ClassWide<Ref<Flipping>> instance;

    Ref<SceneObject> rotateRoot;
    Ref<SceneObject> flipRoot;  ///< Not used.
    Ref<Animator> _umbrellaAnimator, _gooseAnimator;
    bool isFlipPreparing = false;  ///< A flip is due once every knife has stuck.
    bool isFlipping = false;
    std::shared_ptr<AnimationClip> _flipClip;  ///< The umbrella's flip.
    float _clipLength = 1;                     ///< Its seconds.

    bool IsFlipping() const { return isFlipping; }
    void PrepareForFlip();
    void OnFlip();
    void FlipReset() { isFlipping = false; }

    void OnStart() override;
    void OnFrame() override;

private:
    Routine FlipAfterPause();
    Routine ShakeAndResume();
};

}  // namespace TargetHit
