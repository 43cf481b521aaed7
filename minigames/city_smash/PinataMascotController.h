/// A mascot on a building: it flinches at hits, laughs at the goose after a strike, sweats on the last floor, and is
/// flung off and detonated when its building blows up.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class ParticleSystem;
class PoolableEffect;

namespace CitySmash {

class GameManager;

class PinataMascotController : public Component {
public:
    Ref<Animator> _pinataAnimator;
    int _maxHitType = 2;
    float _minSpeed = 0.9f;
    float _maxSpeed = 1.2f;
    float _detonateDelay = 0.2f;  ///< Seconds.
    Ref<PoolableEffect> _detonateVFXPrefab;
    Ref<ParticleSystem> _sweatVFX;

    static constexpr float _sfxDelayMin = 0.3f;
    static constexpr float _sfxDelayMax = 0.8f;

    int CurrentHitType() const { return _currHitType; }
    float ReactionDelay() const { return _sfxRandom; }

    void Activate();
    /// Laughs when the run has a laugh of this number.
    void PlayerHitSFX(int sfxVal);
    void PlayerHit();
    void LastObject();
    void PinataHit(bool lastObject);
    void PinataDetonate(Ref<SceneObject> at);

private:
    Routine Cheer(bool withSound);
    Routine Detonate(Ref<SceneObject> at);

    int _currHitType = 0;
    float _sfxRandom = 0;
    Ref<GameManager> _gameManager;
};

}  // namespace CitySmash
