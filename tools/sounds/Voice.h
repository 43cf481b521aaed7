/// Synthesises one layer of a recipe.
#pragma once

#include <random>

#include "tools/sounds/Recipe.h"

namespace sounds {

using Dice = std::minstd_rand;

size_t SampleCount(double seconds);

/// Adds `source` to `target` from sample `offset` on; `target` grows as needed.
void MixInto(Samples& target, const Samples& source, size_t offset, double gain);

/// Adds the layer and all its copies to `target`, played as `note` from time 0 and shifted by `transpose` semitones.
void AddLayer(Samples& target, const Layer& layer, const Note& note, double transpose, Dice& dice);

}  // namespace sounds
