/// The clapperboard that opens every take. It runs on real time, since game time may stand still until it is done.
#pragma once

#include "app/audio/SoundRegistryBind.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"

class Animator;
class Text;

namespace Zavrik {

class ClapperboardController : public Component {
public:
    Ref<Text> _playerName;
    Ref<Text> _ticketVal;
    Ref<Text> _sceneVal;
    Ref<Text> _takeVal;

    SoundRegistryBind _clapSound;
    SoundRegistryBind _clapperIn;
    SoundRegistryBind _clapPrep;
    SoundRegistryBind _clapperOut;

    /// Its trigger leads out of the rest state, and the clap must lead back into it.
    Ref<Animator> _animator;

    /// False from PlayClapper until the board is at rest again.
    Property<bool> AnimationFinished;

    void AddOnClapListener(Event<>::Listener listener) { _onClap.AddListener(std::move(listener)); }
    void UpdatePlayerName(const std::string& name);
    void UpdateValues(int take, int ticket);
    void UpdateScene(int scene);
    void PlayClapper();

    bool AnimatorIsPlaying() const;
    bool AnimatorIsPlaying(std::string_view stateName) const;

    // For the clip's events, in the order in which they come.
    void SoundClapIn();
    void SoundClapPrep();
    void SoundClap();
    void OnAnimationClap() { _onClap.Invoke(); }
    void SoundClapOut();
    void ResumeInput() {}

private:
    Routine WatchForEnd();

    Event<> _onClap;
    Subscription _animationSubscription;
};

}  // namespace Zavrik
