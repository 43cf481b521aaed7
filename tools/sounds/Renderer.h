/// Mixes a recipe down to finished mono samples.
#pragma once

#include "tools/sounds/Recipe.h"

namespace sounds {

/// The same recipe and take always give the same samples. Throws when the recipe makes no sound.
Samples Render(const Recipe& recipe, int take = 0);

}  // namespace sounds
