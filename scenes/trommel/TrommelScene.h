/// The scene "TrommelGame": a water jet washes stones out of a turning drum.
#pragma once

namespace TrommelGame {

void BuildScene();
/// Runs at start whichever scene is played; cold, so that it lies apart from the code of the scene itself.
[[gnu::cold]] void RegisterResources();

}  // namespace TrommelGame
