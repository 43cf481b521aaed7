#include "engine/ui/PictureAtlas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/World.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Typeface.h"

namespace {

/// Each picture's edge is repeated this far, so that smoothing never picks up a neighbour.
constexpr int Gutter = 2;
constexpr int WhiteSpotSize = 4;
/// Shelf heights are multiples of this, so that pictures of about one height share a shelf.
constexpr int ShelfStep = 16;

}  // namespace

PictureAtlas& PictureAtlas::Current() { return World::Use<PictureAtlas>(); }

AtlasRegion PictureAtlas::Add(const Bitmap& picture) {
    if (std::max(picture.width, picture.height) > LargestPicture) {
        throw std::invalid_argument("The picture is too large for the atlas");
    }
    if (picture.pixels.empty()) return {};

    Shelf& shelf = ShelfFor(picture.width + 2 * Gutter, picture.height + 2 * Gutter);
    const int left = shelf.used + Gutter;
    const int top = shelf.top + Gutter;
    shelf.used += picture.width + 2 * Gutter;

    Bitmap padded(picture.width + 2 * Gutter, picture.height + 2 * Gutter);
    for (int y = 0; y < padded.height; ++y) {
        const int row = std::clamp(y - Gutter, 0, picture.height - 1);
        for (int x = 0; x < padded.width; ++x)
            padded.At(x, y) = picture.At(std::clamp(x - Gutter, 0, picture.width - 1), row);
    }
    _pages->Paste(left - Gutter, top - Gutter, std::move(padded), shelf.page);
    return {
        .page = static_cast<std::int16_t>(shelf.page),
        .uvMin = Vec2(left, PageSize - top - picture.height) / float{PageSize},
        .uvMax = Vec2(left + picture.width, PageSize - top) / float{PageSize},
    };
}

const PictureAtlas::PackedGlyph& PictureAtlas::GlyphOf(const Glyph& glyph) {
    const auto known = _glyphs.find(&glyph);
    if (known != _glyphs.end()) return known->second;
    const GlyphField field = glyph.face->Paint(glyph);
    return _glyphs[&glyph] = {Add(field.bitmap), field.min, field.max};
}

const std::shared_ptr<Texture>& PictureAtlas::Pages() {
    if (!_pages) AddPage();
    return _pages;
}

PictureAtlas::Shelf& PictureAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
        if (suits && shelf.used + width <= PageSize) return shelf;
    }
    // Otherwise a new shelf, below the others on the first page with room for it.
    int page = 0;
    while (page < std::ssize(_filledRows) && _filledRows[page] + shelfHeight > PageSize) ++page;
    if (page == std::ssize(_filledRows)) AddPage();
    const int top = std::exchange(_filledRows[page], _filledRows[page] + shelfHeight);
    return _shelves.emplace_back(Shelf{.page = page, .top = top, .height = shelfHeight});
}

void PictureAtlas::AddPage() {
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
    _filledRows.push_back(WhiteSpotSize);
}
