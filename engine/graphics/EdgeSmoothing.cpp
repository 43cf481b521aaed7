#include "engine/graphics/EdgeSmoothing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Workers.h"
#include "engine/math/Math.h"

namespace {

/// Edges are found by the brightness of pixels, or where two colours are about as bright, such as orange and green,
/// by how much warmer one is. Both are whole numbers up to `Most`, so that the flat pixels are found without fractions.
enum Key { Brightness, Warmth };

constexpr int Most = 255 * 128;

int BrightnessOf(int r, int g, int b) { return (77 * r + 150 * g + 29 * b) >> 1; }  // Never below zero.
int WarmthOf(int r, int b) { return (r - b + 255) * 64; }

/// A pixel's colour with each channel in 16 bits of its own, so that one multiplication weighs all three.
std::uint64_t Spread(Color32 color) {
    return color.r | static_cast<std::uint64_t>(color.g) << 16 | static_cast<std::uint64_t>(color.b) << 32;
}

constexpr std::uint64_t Channels = 0x0000'00FF'00FF'00FF;  ///< The whole part of each spread channel.

int Channel(std::uint64_t spread, int nth) { return static_cast<int>(spread >> (16 * nth) & 0xFFFF); }

/// The least and the most of five, spelt out: the forms that take a list of any length cost more on every pixel of an
/// edge.
template <class T>
T Least(T a, T b, T c, T d, T e) {
    return std::min(std::min(std::min(a, b), std::min(c, d)), e);
}
template <class T>
T Greatest(T a, T b, T c, T d, T e) {
    return std::max(std::max(std::max(a, b), std::max(c, d)), e);
}

/// How far the samples reach from a pixel, at most: half the longest step along an edge, and one to filter.
constexpr int Reach = 5;

/// The picture at a point given in 256ths of a pixel from the centre of the first one, filtered as a texture would
/// be, and spread. Within `Reach` of the picture's edges it must be `Clamped`, to keep within the picture. `share`
/// falls to the least alpha of the pixels that the sample takes in, so that nothing crisp is mixed into the result.
/// Always inlined: it runs four times for each pixel on an edge, and a call costs more than its work.
template <bool Clamped>
[[gnu::always_inline]] inline std::uint64_t Sample(const Bitmap& picture, glm::ivec2 at, int& share) {
    const glm::ivec2 low = at >> 8;  // Rounding down, also below zero.
    const std::uint64_t right = at.x & 255, up = at.y & 255;
    int x0 = low.x, x1 = low.x + 1, y0 = low.y, y1 = low.y + 1;
    if constexpr (Clamped) {
        x0 = std::clamp(x0, 0, picture.width - 1), x1 = std::clamp(x1, 0, picture.width - 1);
        y0 = std::clamp(y0, 0, picture.height - 1), y1 = std::clamp(y1, 0, picture.height - 1);
    }
    const Color32* lower = &picture.pixels[static_cast<std::size_t>(y0) * picture.width];
    const Color32* upper = &picture.pixels[static_cast<std::size_t>(y1) * picture.width];
    share = Least(share, int{lower[x0].a}, int{lower[x1].a}, int{upper[x0].a}, int{upper[x1].a});
    const std::uint64_t below = (Spread(lower[x0]) * (256 - right) + Spread(lower[x1]) * right) >> 8 & Channels;
    const std::uint64_t above = (Spread(upper[x0]) * (256 - right) + Spread(upper[x1]) * right) >> 8 & Channels;
    return (below * (256 - up) + above * up) >> 8 & Channels;
}

/// A pixel's diagonal neighbours, the rows above and below it being the next and the last.
struct Neighbourhood {
    Key key;                                                ///< By which the edge was found.
    int upLeft, upRight, downLeft, downRight, least, most;  ///< Of that key, the pixel's own included in the range.
    std::int16_t others[5];                                 ///< The other key of the pixel and these neighbours.
    int share;                                              ///< How much of the pixel may be smoothed, in 255ths.
};

/// The colour of a pixel on an edge worth smoothing.
template <bool Clamped>
Color32 Smoothed(const Bitmap& scene, int x, int y, const Neighbourhood& around) {
    // Across the edge the key changes most; the samples are taken along it, the further the flatter it is.
    Vec2 along(static_cast<float>(around.downLeft + around.downRight - around.upLeft - around.upRight),
               static_cast<float>(around.upLeft + around.downLeft - around.upRight - around.downRight));
    const float bias =
        std::max(static_cast<float>(around.upLeft + around.upRight + around.downLeft + around.downRight) * (0.25f / 8),
                 Most / 128.0f);
    along = glm::clamp(along * (1 / (std::min(std::abs(along.x), std::abs(along.y)) + bias)), -8.0f, 8.0f);

    // Two samples near the pixel, and with two further out the longer average, of all four. Where that reaches past
    // the neighbourhood's range by either key it has crossed another edge or taken in a third colour, such as a post
    // that stands on the horizon, and where it takes in more of something crisp it would bleed that in: there the
    // nearer average is taken.
    const auto steps = [&](float scale) {
        return glm::ivec2(std::lrint(along.x * scale), std::lrint(along.y * scale));
    };
    const glm::ivec2 at(x * 256, y * 256), nearStep = steps(256 / 6.0f), farStep = steps(128);
    int nearShare = around.share;
    const std::uint64_t near =
        Sample<Clamped>(scene, at - nearStep, nearShare) + Sample<Clamped>(scene, at + nearStep, nearShare);
    int farShare = nearShare;
    const std::uint64_t all =
        near + Sample<Clamped>(scene, at - farStep, farShare) + Sample<Clamped>(scene, at + farStep, farShare);
    // Both keys are worked out and both tests made, without branching: which way they go changes from pixel to pixel.
    const int brightness = BrightnessOf(Channel(all, 0), Channel(all, 1), Channel(all, 2)) / 4;
    const int warmth = WarmthOf(Channel(all, 0) / 4, Channel(all, 2) / 4);
    const int far = around.key == Brightness ? brightness : warmth;
    const int other = around.key == Brightness ? warmth : brightness;
    // The key that did not find the edge may hardly change across it, and gets room for the samples' rounding.
    const auto& o = around.others;
    const int least = Least(o[0], o[1], o[2], o[3], o[4]) - Most / 128;
    const int most = Greatest(o[0], o[1], o[2], o[3], o[4]) + Most / 128;
    const bool crossed = (far < around.least) | (far > around.most) | (other < least) | (other > most);
    const bool nearer = (farShare < nearShare) | crossed;
    const std::uint64_t fourTimes = nearer ? near * 2 : all;
    const int share = nearer ? nearShare : farShare;

    const Color32 centre = scene.pixels[static_cast<std::size_t>(y) * scene.width + x];
    const auto mix = [&](std::uint8_t from, int nth) {
        return static_cast<std::uint8_t>((from * 4 * (255 - share) + Channel(fourTimes, nth) * share + 510) / 1020);
    };
    return {mix(centre.r, 0), mix(centre.g, 1), mix(centre.b, 2), 255};
}

/// Marks the pixels of a row from `from` up to `to` that lie on an edge by this key, with its bit. This loop is what
/// almost every pixel costs, so it works on short numbers, many at once.
template <Key key>
void Mark(const std::int16_t* down, const std::int16_t* middle, const std::int16_t* up, int width, int from, int to,
          std::uint8_t* edges) {
    using Value = std::int16_t;
    const auto mark = [&](int x, int left, int right) {
        const Value most =
            std::max(std::max(std::max(up[left], up[right]), std::max(down[left], down[right])), middle[x]);
        const Value fewest =
            std::min(std::min(std::min(up[left], up[right]), std::min(down[left], down[right])), middle[x]);
        // Brightness counts in proportion, as the eye sees it. Warmth changes with brightness too, so it needs a
        // larger step.
        const Value step = key == Brightness ? std::max(Value{Most / 24}, Value(most >> 3)) : Value{Most / 8};
        edges[x] |= static_cast<std::uint8_t>(Value(most - fewest) >= step) << key;
    };
    if (from == 0) mark(0, 0, std::min(1, width - 1));
    for (int x = std::max(from, 1); x < std::min(to, width - 1); ++x) mark(x, x - 1, x + 1);
    if (to == width && width > 1) mark(width - 1, width - 2, width - 1);
}

/// Pixels are looked at in runs of this many. A pixel of alpha 0 is never smoothed, and neither is one next to it, so
/// a run of only such pixels, as under an opaque panel of the interface, needs neither keys nor marks.
constexpr int Run = 64;

/// A pixel's alpha, taken as a whole number: the pictures lie in memory in the order red, green, blue, alpha.
constexpr std::uint32_t Opaque = 0xFF00'0000u;
static_assert(std::endian::native == std::endian::little);

/// One bit for each run of a row, set where the run has a pixel of some alpha; runs past the last bit share it.
using Runs = std::uint64_t;
constexpr int MostRuns = 64;

Runs RunsWithAlpha(const Color32* row, int width) {
    Runs runs = 0;
    for (int from = 0, nth = 0; from < width; from += Run, ++nth) {
        const int to = std::min(from + Run, width);
        std::uint32_t any = 0;
        for (int x = from; x < to; ++x) any |= std::bit_cast<std::uint32_t>(row[x]);
        runs |= static_cast<Runs>((any & Opaque) != 0) << std::min(nth, MostRuns - 1);
    }
    return runs;
}

/// Calls `visit(from, to)` for each run whose bit is set.
template <class Visit>
void ForRuns(Runs runs, int width, Visit visit) {
    for (int from = 0, nth = 0; from < width; from += Run, ++nth) {
        if (runs >> std::min(nth, MostRuns - 1) & 1) visit(from, std::min(from + Run, width));
    }
}

/// Rows from `first` up to `end`, smoothed in place. The first and last `Reach` rows are read by the bands beside it
/// too, so their results are held aside, `2 * Reach` rows from `held`, until every band is done.
struct Band {
    int first, end;
    Color32* held;

    /// Where the held rows at the far end begin.
    int LastHeld() const { return std::max(end - Reach, first + Reach); }
    bool IsHeld(int y) const { return y < first + Reach || y >= LastHeld(); }
    Color32* HeldRow(int y, int width) const {
        const int nth = y < first + Reach ? y - first : Reach + y - LastHeld();
        return held + static_cast<std::size_t>(nth) * width;
    }
};

/// Smooths a band. A row's result that is not held waits in `ring` until the band's last row that reads the row is
/// done.
void Smooth(Bitmap& scene, const Band& band, std::vector<Color32>& ring) {
    const int width = scene.width, height = scene.height, first = band.first, end = band.end;
    if (first >= end) return;
    ring.resize(static_cast<std::size_t>(Reach + 1) * width);
    const auto resultOf = [&](int y) {
        return band.IsHeld(y) ? band.HeldRow(y, width) : &ring[static_cast<std::size_t>(y % (Reach + 1)) * width];
    };
    // The keys of each pixel of the band and the rows next to it, worked out once rather than for each neighbour.
    const int low = std::max(first - 1, 0), high = std::min(end + 1, height);
    std::vector<std::int16_t> keys[2];
    for (std::vector<std::int16_t>& key : keys) key.resize(static_cast<std::size_t>(high - low) * width);
    // A pixel's keys count only when it and its diagonal neighbours have some alpha, so the runs without are skipped.
    std::vector<Runs> runs(high - low);
    for (int y = low; y < high; ++y) {
        const std::size_t start = static_cast<std::size_t>(y - low) * width;
        runs[y - low] = RunsWithAlpha(&scene.At(0, y), width);
        ForRuns(runs[y - low], width, [&](int from, int to) {
            // Taken apart as a whole number, so that the loop works on several pixels at once.
            for (int x = from; x < to; ++x) {
                const auto pixel = std::bit_cast<std::uint32_t>(scene.At(x, y));
                const int r = static_cast<int>(pixel & 0xFF), g = static_cast<int>(pixel >> 8 & 0xFF);
                const int b = static_cast<int>(pixel >> 16 & 0xFF);
                keys[Brightness][start + x] = static_cast<std::int16_t>(BrightnessOf(r, g, b));
                keys[Warmth][start + x] = static_cast<std::int16_t>(WarmthOf(r, b));
            }
        });
    }
    const auto rowOf = [&](Key key, int y) {
        return &keys[key][static_cast<std::size_t>(std::clamp(y, low, high - 1) - low) * width];
    };
    // Which pixels lie on an edge, one bit for each key that finds it.
    std::vector<std::uint8_t> edges(width);
    // The pixels of a row that lie on an edge, gathered without branching, since edges come and go every few pixels.
    std::vector<int> onEdge(width);

    for (int y = first; y < end; ++y) {
        // This loop over the whole row is what almost every pixel costs.
        std::fill(edges.begin(), edges.end(), 0);
        const std::int16_t* downs[2] = {rowOf(Brightness, y - 1), rowOf(Warmth, y - 1)};
        const std::int16_t* middles[2] = {rowOf(Brightness, y), rowOf(Warmth, y)};
        const std::int16_t* ups[2] = {rowOf(Brightness, y + 1), rowOf(Warmth, y + 1)};
        const Color32* row = &scene.At(0, y);
        ForRuns(runs[y - low], width, [&](int from, int to) {
            Mark<Warmth>(downs[Warmth], middles[Warmth], ups[Warmth], width, from, to, edges.data());
            Mark<Brightness>(downs[Brightness], middles[Brightness], ups[Brightness], width, from, to, edges.data());
        });

        const Color32* rowDown = &scene.At(0, std::max(y - 1, 0));
        const Color32* rowUp = &scene.At(0, std::min(y + 1, height - 1));
        Color32* out = resultOf(y);
        for (int x = 0; x < width; ++x) out[x] = std::bit_cast<Color32>(std::bit_cast<std::uint32_t>(row[x]) | Opaque);
        const bool nearTopOrBottom = y < Reach || y >= height - Reach;
        int edgeCount = 0;
        for (int x = 0; x < width; ++x) {
            onEdge[edgeCount] = x;
            edgeCount += edges[x] != 0;
        }
        for (const int x : std::span(onEdge.data(), edgeCount)) {
            const int left = std::max(x - 1, 0), right = std::min(x + 1, width - 1);
            // Next to something crisp nothing is smoothed, so that its colour never bleeds out.
            const int share = Least(row[x].a, rowUp[left].a, rowUp[right].a, rowDown[left].a, rowDown[right].a);
            if (share == 0) continue;
            const Key key = edges[x] & 1 << Brightness ? Brightness : Warmth;
            const std::int16_t *down = downs[key], *up = ups[key];
            const Neighbourhood around{
                .key = key,
                .upLeft = up[left],
                .upRight = up[right],
                .downLeft = down[left],
                .downRight = down[right],
                .least = Least(middles[key][x], up[left], up[right], down[left], down[right]),
                .most = Greatest(middles[key][x], up[left], up[right], down[left], down[right]),
                .others = {middles[!key][x], ups[!key][left], ups[!key][right], downs[!key][left], downs[!key][right]},
                .share = share,
            };
            const bool clamped = nearTopOrBottom || x < Reach || x >= width - Reach;
            out[x] = clamped ? Smoothed<true>(scene, x, y, around) : Smoothed<false>(scene, x, y, around);
        }
        // No row of the band reads this one's colours any more.
        if (const int done = y - Reach; done >= first && !band.IsHeld(done))
            std::ranges::copy_n(resultOf(done), width, &scene.At(0, done));
    }
}

}  // namespace

void SmoothEdges(Bitmap& scene, Workers& workers, int bands) {
    EdgeSmoothing smoothing;
    smoothing.Begin(scene, workers, bands);
    smoothing.Join();
}

namespace {

Band BandOf(const Bitmap& scene, int bands, std::vector<Color32>& held, int nth) {
    const std::size_t heldPixels = static_cast<std::size_t>(2 * Reach) * scene.width;
    const auto row = [&](int at) { return static_cast<int>(static_cast<std::int64_t>(at) * scene.height / bands); };
    return Band{.first = row(nth), .end = row(nth + 1), .held = &held[nth * heldPixels]};
}

}  // namespace

void EdgeSmoothing::Begin(Bitmap& scene, Workers& workers, int bands, std::function<void()> done) {
    _scene = &scene;
    _workers = &workers;
    _bands = bands;
    _held.resize(static_cast<std::size_t>(bands) * 2 * Reach * scene.width);
    _rings.resize(workers.Count());
    workers.Begin(
        bands,
        [this](std::size_t nth, int thread) {
            Smooth(*_scene, BandOf(*_scene, _bands, _held, static_cast<int>(nth)), _rings[thread]);
        },
        std::move(done));
}

void EdgeSmoothing::Join() {
    if (!_workers) return;
    Workers& workers = *std::exchange(_workers, nullptr);
    workers.Join();
    Bitmap& scene = *_scene;
    for (int nth = 0; nth < _bands; ++nth) {
        const Band band = BandOf(scene, _bands, _held, nth);
        for (int y = band.first; y < band.end; ++y) {
            if (band.IsHeld(y)) std::ranges::copy_n(band.HeldRow(y, scene.width), scene.width, &scene.At(0, y));
        }
    }
}
