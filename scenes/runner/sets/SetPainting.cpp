/*
 * Lays flat colored pieces on floor and backdrop models, with coat numbers keeping overlapping
 * layers apart in depth.
 */
#include "scenes/runner/sets/SetPainting.h"

namespace Zavrik {

void PaintStrip(Model& floor, float fromX, float toX, Color color, int coat) {
    floor.Plane({toX - fromX, SetLength}, color).At((fromX + toX) / 2, Coat(coat), SetLength / 2);
}

void PaintChecks(Model& floor, float fromX, float toX, float tileSize, Color first, Color second) {
    const int columns = static_cast<int>(std::round((toX - fromX) / tileSize));
    // Rows are counted in pairs, so each column holds whole light and dark pairs and the pattern
    // continues across the join of two stretches.
    const int pairs = static_cast<int>(std::round(SetLength / tileSize / 2));
    const Vec2 tile((toX - fromX) / columns, SetLength / pairs / 2);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < 2; ++row) {
            floor.Plane(tile, (column + row) % 2 == 0 ? first : second)
                .At(fromX + (column + 0.5f) * tile.x, Coat(0), (row + 0.5f) * tile.y)
                .Repeat(pairs, {0, 0, 2 * tile.y});
        }
    }
}

ModelPiece& PaintBand(Model& backdrop, float fromY, float toY, Color color, int coat) {
    return backdrop.Quad({SetLength, toY - fromY}, color).At(SetLength / 2, (fromY + toY) / 2, -0.02f * coat);
}

float Scatter(int index, int channel) {
    // Irrational steps spread points evenly without ever forming rows.
    constexpr float Steps[] = {0.7548777f, 0.5698403f, 0.4142136f};
    // Index 0 on channel 0 gives 0.31 + 0.7548777 = 1.0648777, which wraps to about 0.065.
    return std::fmod(0.31f + Steps[channel % 3] * static_cast<float>(index + 1), 1.0f);
}

}  // namespace Zavrik
