/// Whether a run opens with its rules. The switch is on in every new process, until the settings popup loads it.
#pragma once

namespace MinigameRulesSwitch {

inline constexpr auto MINIGAME_RULES_ENABLED_KEY = "minigame_rules_enabled";

bool IsMinigameTutorialEnabled();
/// Takes the stored choice.
void Load();
/// Flips the switch, and stores it.
void Toggle();

}  // namespace MinigameRulesSwitch
