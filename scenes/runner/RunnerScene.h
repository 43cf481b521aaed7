/// The scene "Zavrik": a goose runs through five film sets for as long as the screen is held.
#pragma once

namespace Zavrik {

void BuildScene();
void RegisterResources();

}  // namespace Zavrik
