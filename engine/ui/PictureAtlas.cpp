/*
 * Copies pictures into the layers of one shared texture and tells where they lie there. Add pads a
 * picture and asks Place for room, which tries the pages in order and lets PlaceOn fit it against
 * the page's skyline. Glyphs take the same path the first time they are asked for and are then
 * found by address. Room that has been taken is not given back, so the atlas just grows.
 */
#include "engine/ui/PictureAtlas.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/World.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Typeface.h"

namespace {

/// Each picture's edge is repeated this far, so that smoothing never picks up a neighbour.
constexpr int Gutter = 2;
constexpr int WhiteSpotSize = 4;

}  // namespace

PictureAtlas& PictureAtlas::Current() { return World::Use<PictureAtlas>(); }

AtlasRegion PictureAtlas::Add(const Bitmap& picture) {
    if (std::max(picture.width, picture.height) > LargestPicture) {
        throw std::invalid_argument("The picture is too large for the atlas");
    }
    // Nothing is packed for an empty picture, and the clamps below need at least one row and one
    // column.
    if (picture.pixels.empty()) return {};

    // The spot includes the gutter on both sides, while the region returned covers the picture
    // alone.
    const Spot spot = Place(picture.width + 2 * Gutter, picture.height + 2 * Gutter);
    const int left = spot.left + Gutter;
    const int top = spot.top + Gutter;

    Bitmap padded(picture.width + 2 * Gutter, picture.height + 2 * Gutter);
    for (int y = 0; y < padded.height; ++y) {
        const int row = std::clamp(y - Gutter, 0, picture.height - 1);
        for (int x = 0; x < padded.width; ++x)
            padded.At(x, y) = picture.At(std::clamp(x - Gutter, 0, picture.width - 1), row);
    }
    _pages->Paste(spot.left, spot.top, std::move(padded), spot.page);
    // Rows count downwards but v runs upwards, hence the subtraction. A picture of 100 by 50 whose
    // left is 6 and top is 2 gets v from 972/1024 to 1022/1024.
    return {
        .page = static_cast<std::int16_t>(spot.page),
        .uvMin = Vec2(left, PageSize - top - picture.height) / float{PageSize},
        .uvMax = Vec2(left + picture.width, PageSize - top) / float{PageSize},
    };
}

const PictureAtlas::PackedGlyph& PictureAtlas::GlyphOf(const Glyph& glyph) {
    // The key is the glyph's address, so a glyph has to stay where it is while the atlas knows it.
    // References into the map outlive later insertions.
    const auto known = _glyphs.find(&glyph);
    if (known != _glyphs.end()) return known->second;
    const GlyphField field = glyph.face->Paint(glyph);
    return _glyphs[&glyph] = {Add(field.bitmap), field.min, field.max};
}

const std::shared_ptr<Texture>& PictureAtlas::Pages() {
    if (!_pages) AddPage();
    return _pages;
}

PictureAtlas::Spot PictureAtlas::Place(int width, int height) {
    if (!_pages) AddPage();
    // Ends by finding room or by the exception from AddPage. Any size that Add lets through fits a
    // fresh page, so one call adds at most one page.
    for (int page = 0;; ++page) {
        if (page == std::ssize(_skylines)) AddPage();
        if (const std::optional<Spot> spot = PlaceOn(page, width, height)) return *spot;
    }
}

// The skyline's highest stretch that is wide enough, leftmost first; then the skyline rises there.
std::optional<PictureAtlas::Spot> PictureAtlas::PlaceOn(int page, int width, int height) {
    std::vector<Step>& skyline = _skylines[page];
    std::size_t best = skyline.size();
    // One more than the lowest top at which the picture still fits, so a stretch passes only if
    // top + height <= PageSize.
    int bestTop = PageSize - height + 1;
    for (std::size_t first = 0; first < skyline.size() && skyline[first].left + width <= PageSize; ++first) {
        int top = 0;
        for (std::size_t step = first; step < skyline.size() && skyline[step].left < skyline[first].left + width;
             ++step)
            top = std::max(top, skyline[step].top);
        // The strict comparison keeps the leftmost of equal stretches.
        if (top < bestTop) std::tie(best, bestTop) = std::pair(first, top);
    }
    if (best == skyline.size()) return std::nullopt;

    const int left = skyline[best].left, right = left + width;
    // The steps under the picture give way to one step along its bottom edge; a step that sticks out keeps its rest.
    std::size_t end = best;
    while (end < skyline.size() && skyline[end].left < right) ++end;
    // Taken before the erase, which removes the step it is read from.
    const Step rest{right, skyline[end - 1].top};
    const bool restShows = end == skyline.size() ? right < PageSize : skyline[end].left > right;
    skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(best),
                  skyline.begin() + static_cast<std::ptrdiff_t>(end));
    // On a fresh page with steps (0, 4) and (4, 0), a picture of 104 by 104 goes to left 4, top 0,
    // and leaves (0, 4), (4, 104), (108, 0).
    auto at = skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(best), Step{left, bestTop + height});
    if (restShows) skyline.insert(at + 1, rest);
    return Spot{page, left, bestTop};
}

void PictureAtlas::AddPage() {
    // Page 0 comes with the sheet itself and later ones are added as layers. Each gets one
    // skyline, so that page numbers index both.
    int page = 0;
    if (!_pages) {
        _pages = Texture::Sheet(PageSize, PageSize);
        _pages->mipmaps = false;
    } else if (_pages->Layers() < MaxPages) {
        page = _pages->AddLayer();
    } else {
        throw std::length_error("The picture atlas is full");
    }
    _pages->Paste(0, 0, Bitmap(WhiteSpotSize, WhiteSpotSize, Color32()), page);
    _skylines.push_back({{0, WhiteSpotSize}, {WhiteSpotSize, 0}});
}
