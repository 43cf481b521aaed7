/// The scene "CitySmash": a goose fires fireworks at a city of piñatas.
#pragma once

namespace CitySmash {

void BuildScene();
/// Runs at start whichever scene is played; cold, so that it lies apart from the code of the scene itself.
[[gnu::cold]] void RegisterResources();

}  // namespace CitySmash
