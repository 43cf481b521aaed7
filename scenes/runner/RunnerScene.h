/// The scene "Zavrik": a goose runs through five film sets for as long as the screen is held.
#pragma once

namespace Zavrik {

void BuildScene();
/// Runs at start whichever scene is played; cold, so that it lies apart from the code of the scene itself.
[[gnu::cold]] void RegisterResources();

}  // namespace Zavrik
