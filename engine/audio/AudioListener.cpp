/*
 * Keeps the audio system's listeners in the order they were enabled, newest last.
 */
#include "engine/audio/AudioListener.h"

#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

void AudioListener::OnEnable() { World::Use<AudioSystem>()._listeners.emplace_back(this); }

void AudioListener::OnDisable() { std::erase(World::Use<AudioSystem>()._listeners, Ref<AudioListener>(this)); }
