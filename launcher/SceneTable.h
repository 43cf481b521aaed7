/// Every scene of the game, and how the game starts.
#pragma once

#include <string>
#include <vector>

struct Settings;

/// The scenes that `--scene` may name.
std::vector<std::string> HomeSceneNames();

/// Gives a new world the settings, the resources and the scenes, and asks for the first scene.
void StartGame(const Settings& settings);
