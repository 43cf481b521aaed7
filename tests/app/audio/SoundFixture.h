/// A world with the game's sounds, a pause service and a sound manager that is ready to play.
#pragma once

#include "app/audio/AudioResources.h"
#include "app/audio/SoundManager.h"
#include "app/wiring/PauseManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineTest.h"

class SoundFixture : public EngineTest {
protected:
    SoundFixture() { StartSound(); }

    void StartSound() {
        RegisterAudioResources();
        CreateObject("Pause").AddComponent<PauseManager>();
        sounds = CreateObject("SoundManager").AddComponent<SoundManager>();
        sounds->Init();
    }

    static std::vector<std::string> Played() { return World::Use<AudioSystem>().TakePlayed(); }
    float GainOf(SoundOutputMixers output) const { return sounds->GetMixerGroup(output)->TotalGain(); }

    Ref<SoundManager> sounds;
};
