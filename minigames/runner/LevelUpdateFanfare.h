/// The banner that congratulates the player on leaving a film set behind.
#pragma once

#include "app/audio/SoundRegistryBind.h"
#include "engine/scene/Component.h"

class Animator;
class ParticleSystem;
class Text;

namespace Zavrik {

class ZavrikMinigameInstance;

class LevelUpdateFanfare : public Component {
public:
    std::vector<std::string> _textBottom;  // Words of praise, of which one is shown.
    Ref<ZavrikMinigameInstance> _minigameInstance;
    Ref<Animator> _animator;
    Ref<Text> _topMessage;
    Ref<Text> _bottomMessage;
    Ref<ParticleSystem> _fanfareParticle;
    SoundRegistryBind _levelSuccess;
    float _delayTimer = 0;  // Seconds from the intro to the outro.

    /// The level to name. The play object keeps it up to date.
    int _textInt = 0;

    /// Does nothing while a message is showing.
    void DisplayLevelMessage();
    void CreateLevelMessage();
    /// For the intro clip's event.
    void TriggerVFX();

    void OnStart() override;

private:
    Routine Show();

    RoutineHandle _showing;
};

}  // namespace Zavrik
