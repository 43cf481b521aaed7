/// How the pieces of the set make a sound: through the play object, and not at all in a scene without one.
#pragma once

#include <vector>

#include "app/audio/PlayModes.h"
#include "app/audio/SoundRegistryBind.h"

namespace Zavrik {

void PlayRunnerSound(const SoundRegistryBind& sound);
/// The quieter, the further `z` is from the camera.
void PlayRunnerSoundAt(const SoundRegistryBind& sound, float z, PlayModes mode);
void StopRunnerSound(const SoundRegistryBind& sound);

/// A random index into a list of sounds. The last of several is never drawn.
std::size_t DrawSoundIndex(const std::vector<SoundRegistryBind>& sounds);

}  // namespace Zavrik
