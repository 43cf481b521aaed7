/// The scene "DropDown": a gosling bounces down a tower of plates that the player turns.
#pragma once

namespace DropDown {

void BuildScene();
/// Runs at start whichever scene is played; cold, so that it lies apart from the code of the scene itself.
[[gnu::cold]] void RegisterResources();

}  // namespace DropDown
