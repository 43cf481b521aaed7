/// The mark at the start of every pattern, where a director cheers the goose on and to which a hit sends it back.
#pragma once

#include "app/audio/SoundRegistryBind.h"
#include "minigames/runner/PoolableSceneObject.h"

class Animator;
class ParticleSystem;

namespace Zavrik {

/// Its own object carries the trigger, on the checkpoint layer.
class Checkpoint : public PoolableSceneObject {
public:
    Ref<Animator> animator;
    Ref<SceneObject> _spotLight;
    Ref<Animator> _directorAnimator;
    float _cheerDelay = 6;           // Seconds until ResetDirectorLater acts.
    float _checkpointDelay = 0.25f;  // Seconds between the beats of a cheer.

    // Each on an object of its own, which is switched off while it is not wanted.
    Ref<ParticleSystem> _PsAction;
    Ref<ParticleSystem> _PsCheer;
    Ref<ParticleSystem> _PsSpeed;
    Ref<ParticleSystem> _PsOneTake;

    // Where the bonus texts appear, from the checkpoint.
    Vec3 _bonusClearPos{0};
    Vec3 _bonusSpeedPos{0};
    Vec3 _bonusOneTakePos{0};

    SoundRegistryBind _sfxSpotLightOn;
    std::vector<SoundRegistryBind> _sfxDirectorCheers;  // The last of several is never played.
    std::vector<SoundRegistryBind> _cheerSounds;        // Only its length counts: cheers beyond it stay silent.

    /// Passed since it was last placed.
    bool activated = false;

    /// False when it was activated already.
    bool Activate();
    void Deactivate();
    /// The director calls a new take.
    void ActionCheer();
    void ResetDirectorLater();

    void OnPooled() override { Deactivate(); }
    void OnStart() override;

private:
    void DirectorCheer();
    void ResetDirector();
    void HideEffects();
    Routine Cheer();
    Routine CallAction();
    Routine WaitAndResetDirector();
};

}  // namespace Zavrik
