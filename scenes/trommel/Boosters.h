/// The trommel's boosters, ready for a booster panel to trigger.
#pragma once

namespace TrommelGame {

void BuildBoosters();

}  // namespace TrommelGame
