#pragma once

#include "scenes/art/Palette.h"
#include "scenes/runner/sets/FilmSet.h"

/// What the five sets paint their floors and backdrops with.
namespace Zavrik {

/// The height of a coat of floor paint: 0 is the bare floor, and 3, the last, lies just under y = 0.
constexpr float Coat(int number) { return static_cast<float>(number) * 0.01f - 0.035f; }

/// Paints the floor between two values of x, along the whole stretch.
void PaintStrip(Model& floor, float fromX, float toX, Color color, int coat = 0);
/// Tiles the floor between two values of x, in two colours. The tiles are made to fit.
void PaintChecks(Model& floor, float fromX, float toX, float tileSize, Color first, Color second);
/// Paints the backdrop between two heights, along the whole stretch. Higher coats lie in front.
ModelPiece& PaintBand(Model& backdrop, float fromY, float toY, Color color, int coat = 0);

/// A repeatable number from 0 to 1, for scattering details.
float Scatter(int index, int channel = 0);

}  // namespace Zavrik
