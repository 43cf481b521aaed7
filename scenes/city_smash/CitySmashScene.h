/// The scene "CitySmash": a goose fires fireworks at a city of piñatas.
#pragma once

namespace CitySmash {

void BuildScene();
void RegisterResources();

}  // namespace CitySmash
