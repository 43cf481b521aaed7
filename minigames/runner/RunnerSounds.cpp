/*
 * Passes each sound request on to the current play object, which is looked up anew on every call.
 * The draw only picks an index and plays nothing.
 */
#include "minigames/runner/RunnerSounds.h"

#include "engine/core/Random.h"
#include "minigames/runner/ZavrikMinigameInstance.h"

namespace Zavrik {

void PlayRunnerSound(const SoundRegistryBind& sound) {
    if (const auto& game = *ZavrikMinigameInstance::instance) game->PlaySound(sound, PlayModes::Single);
}

void PlayRunnerSoundAt(const SoundRegistryBind& sound, float z, PlayModes mode) {
    if (const auto& game = *ZavrikMinigameInstance::instance) game->PlaySoundAt(sound, z, mode);
}

void StopRunnerSound(const SoundRegistryBind& sound) {
    if (const auto& game = *ZavrikMinigameInstance::instance) game->StopSound(sound);
}

std::size_t DrawSoundIndex(const std::vector<SoundRegistryBind>& sounds) {
    // An empty list gives 0 too, so the caller must rule that out before indexing.
    return sounds.size() > 1 ? Random::Range(0, static_cast<int>(sounds.size()) - 1) : 0;
}

}  // namespace Zavrik
