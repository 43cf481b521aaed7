#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"

class Texture;
struct Bitmap;
struct Glyph;

/// Where a picture lies in the atlas.
struct AtlasRegion {
    std::int16_t page = 0;
    Vec2 uvMin;
    Vec2 uvMax;
};

/// The sheet that all sprites and glyphs are packed into as they are first drawn, so that a canvas is one batch. Each
/// page is a layer of it.
class PictureAtlas {
public:
    static constexpr int PageSize = 1280;
    static constexpr int LargestPicture = 1024;
    static constexpr int MaxPages = 256;  ///< A vertex names its page in a byte.
    /// A white spot that every page has, for triangles without a picture.
    static constexpr Vec2 WhiteUv{2.0f / PageSize, 1 - 2.0f / PageSize};

    struct PackedGlyph {
        AtlasRegion region;
        Vec2 min;  ///< The corners of its quad, in font sizes.
        Vec2 max;
    };

    static PictureAtlas& Current();

    /// Neither side may be longer than LargestPicture.
    AtlasRegion Add(const Bitmap& picture);
    const PackedGlyph& GlyphOf(const Glyph& glyph);
    /// The sheet with a layer for each page.
    const std::shared_ptr<Texture>& Pages();

private:
    struct Shelf {
        int page = 0;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);
    void AddPage();

    std::shared_ptr<Texture> _pages;
    std::vector<Shelf> _shelves;
    std::vector<int> _filledRows;  ///< Of each page, from the top.
    std::unordered_map<const Glyph*, PackedGlyph> _glyphs;
};
