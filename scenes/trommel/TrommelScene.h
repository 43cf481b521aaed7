/// The scene "TrommelGame": a water jet washes stones out of a turning drum.
#pragma once

namespace TrommelGame {

void BuildScene();
void RegisterResources();

}  // namespace TrommelGame
