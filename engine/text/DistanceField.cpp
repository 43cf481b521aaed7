#include "engine/text/DistanceField.h"

#include <cmath>

namespace {

constexpr float Far = 1e9f;

/// The exact squared-distance transform of Felzenszwalb and Huttenlocher: along each column and then each row, every
/// value becomes the lowest of the parabolas that stand on the values of its line.
class SquaredDistances {
public:
    static void Spread(std::vector<float>& grid, int width, int height) {
        SquaredDistances transform;
        for (int x = 0; x < width; ++x) transform.SpreadLine(&grid[x], height, width);
        for (int y = 0; y < height; ++y) transform.SpreadLine(&grid[y * width], width, 1);
    }

private:
    struct Parabola {
        float x;
        float height;
        float start;  ///< From where it is the lowest.
    };

    void SpreadLine(float* line, int count, int stride) {
        _lowest.clear();
        for (int i = 0; i < count; ++i) {
            if (line[i * stride] < Far) Add({static_cast<float>(i), line[i * stride], -Far});
        }
        if (_lowest.empty()) return;

        const Parabola* current = _lowest.data();
        const Parabola* last = &_lowest.back();
        for (int i = 0; i < count; ++i) {
            while (current != last && current[1].start < i) ++current;
            line[i * stride] = current->height + (i - current->x) * (i - current->x);
        }
    }

    void Add(Parabola next) {
        for (; !_lowest.empty(); _lowest.pop_back()) {
            const Parabola& last = _lowest.back();
            next.start = ((next.height - last.height) / (next.x - last.x) + next.x + last.x) / 2;
            if (next.start > last.start) break;
        }
        _lowest.push_back(next);
    }

    std::vector<Parabola> _lowest;
};

/// For each pixel, the squared distance to the inside or the outside. A partly covered pixel says where the edge is.
std::vector<float> SquaredDistancesTo(const Coverage& shape, bool inside) {
    std::vector<float> grid;
    grid.reserve(shape.pixels.size());
    for (const std::uint8_t pixel : shape.pixels) {
        const float share = (inside ? pixel : 255 - pixel) / 255.0f;
        const float gap = std::max(0.5f - share, 0.0f);
        grid.push_back(share > 0 ? gap * gap : Far);
    }
    SquaredDistances::Spread(grid, shape.width, shape.height);
    return grid;
}

}  // namespace

Bitmap DistanceFieldOf(const Coverage& shape, int reduction, float spread) {
    const std::vector<float> toInside = SquaredDistancesTo(shape, true);
    const std::vector<float> toOutside = SquaredDistancesTo(shape, false);
    const auto meanDepth = [&](int x, int y) {
        float sum = 0;
        for (int row = y * reduction; row < (y + 1) * reduction; ++row) {
            const int first = row * shape.width + x * reduction;
            for (int i = first; i < first + reduction; ++i) sum += std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
        }
        return sum / (reduction * reduction);
    };

    Bitmap field(shape.width / reduction, shape.height / reduction);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            field.At(x, y) = Color::White.WithAlpha(0.5f + 0.5f * meanDepth(x, y) / (reduction * spread));
        }
    }
    return field;
}
