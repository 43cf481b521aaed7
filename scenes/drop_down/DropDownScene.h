/// The scene "DropDown": a gosling bounces down a tower of plates that the player turns.
#pragma once

namespace DropDown {

void BuildScene();
void RegisterResources();

}  // namespace DropDown
