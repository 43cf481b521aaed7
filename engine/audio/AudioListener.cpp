#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

void AudioListener::OnEnable() { World::Use<AudioSystem>()._listeners.emplace_back(this); }

void AudioListener::OnDisable() { std::erase(World::Use<AudioSystem>()._listeners, Ref<AudioListener>(this)); }
