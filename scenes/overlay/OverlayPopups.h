/// The overlay's three popups, each of which follows one state of the run.
#pragma once

#include <string>

#include "minigames/framework/GamePausedPopup.h"
#include "minigames/framework/GameRulesPopup.h"
#include "minigames/framework/GameStartCountdownPopup.h"

GameRulesPopup& AddRulesPopup(SceneObject& parent, const std::string& gameKey, int ruleCount);
GameStartCountdownPopup& AddCountdownPopup(SceneObject& parent);
GamePausedPopup& AddPausePopup(SceneObject& parent);
