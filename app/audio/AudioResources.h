/// The game's own audio data: the mixer, and a registry of everything rendered from assets/sounds.
#pragma once

/// Registers the resources AudioConfig::ResourcePath and SoundRegistry::ResourcePath. Nothing is read until first use.
void RegisterAudioResources();
