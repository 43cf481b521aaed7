/*
 * Reads and flips the shared in-memory tutorial flag, which changes apart from the stored setting
 * until loaded.
 */
#include "lobby/controllers/MinigameRulesSwitch.h"

#include "engine/storage/StoredSettings.h"
#include "minigames/framework/MinigameTutorials.h"

namespace MinigameRulesSwitch {

bool IsMinigameTutorialEnabled() { return *MinigameTutorials::enabled; }

// With nothing stored, the default 1 means on.
void Load() { MinigameTutorials::enabled = StoredSettings::GetInt(MINIGAME_RULES_ENABLED_KEY, 1) == 1; }

void Toggle() {
    MinigameTutorials::enabled = !IsMinigameTutorialEnabled();
    StoredSettings::SetInt(MINIGAME_RULES_ENABLED_KEY, IsMinigameTutorialEnabled() ? 1 : 0);
}

}  // namespace MinigameRulesSwitch
