#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
    /// A sliced picture's middle, and all that filtering reads around it, is white, which painting it in plain colour
    /// shows the same. A software rasteriser spends much of a dialog's time reading such pixels of a panel.
    bool whiteMiddle = false;
};

/// The sheet that all sprites and glyphs are packed into as they are first drawn, so that a canvas is one batch. Each
/// page is a layer of it.
class PictureAtlas {
public:
    /// Room for what one screen shows. A software device keeps all of each page in memory, 4 MiB, used or not.
    static constexpr int PageSize = 1024;
    /// With its gutter, it fits a page beside the white spot.
    static constexpr int LargestPicture = 1016;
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
    /// Where a picture goes: a page, and its top left corner there.
    struct Spot {
        int page = 0;
        int left = 0;
        int top = 0;
    };
    /// A stretch of a page's skyline: from this column to the next step's, the rows above `top` are taken.
    struct Step {
        int left = 0;
        int top = 0;
    };

    /// On the first page with room, as high up as it goes.
    Spot Place(int width, int height);
    std::optional<Spot> PlaceOn(int page, int width, int height);
    void AddPage();

    std::shared_ptr<Texture> _pages;
    std::vector<std::vector<Step>> _skylines;  ///< One for each page, left to right.
    std::unordered_map<const Glyph*, PackedGlyph> _glyphs;
};
