/*
 * Reads glyphs through FreeType and returns their measurements and distance fields in font sizes.
 * One pixel size is set on opening and divided out of the results, so they hold for text of any
 * size. Measuring and painting both load into the face's single glyph slot, so values must be
 * taken from it before the next load, and one face must not be used by two threads at once.
 */
#include <ft2build.h>

#include <algorithm>

#include FT_FREETYPE_H

#include "engine/text/DistanceField.h"
#include "engine/text/Typeface.h"

namespace {

constexpr int FieldSize = 64;  // Pixels to a font size.
constexpr int Reduction = 3;   // At 2, a countdown's huge digits get a wavy edge.
constexpr int RenderSize = FieldSize * Reduction;
// 0.1875 * 192 = 36 pixels, which the reduction turns into 12.
constexpr int Margin = static_cast<int>(GlyphField::Spread * RenderSize);
// FreeType gives metrics in 64ths of a pixel.
constexpr float Subpixels = 64;

/// With room for the field around it, and a size that the reduction divides.
Coverage WithMargin(const FT_Bitmap& bitmap) {
    // Rounds up to a multiple of the reduction: a length of 100 becomes 172 with its margins, then
    // 174.
    const auto padded = [](int length) { return (length + 2 * Margin + Reduction - 1) / Reduction * Reduction; };
    Coverage shape{padded(bitmap.width), padded(bitmap.rows)};
    shape.pixels.resize(shape.width * shape.height);
    // Goes row by row because the source's pitch may differ from its width.
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width, &shape.pixels[(y + Margin) * shape.width + Margin]);
    }
    return shape;
}

class FreeTypeFace : public Typeface {
public:
    FreeTypeFace() = default;
    // A copy would release the same library twice.
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    ~FreeTypeFace() override { FT_Done_FreeType(_library); }

    bool Open(const std::string& file) {
        if (FT_Init_FreeType(&_library) || FT_New_Face(_library, file.c_str(), 0, &_face)) return false;
        return FT_Set_Pixel_Sizes(_face, 0, RenderSize) == 0;
    }

    // Index 0 is the font's glyph for missing characters, which Load falls back on.
    bool Has(char32_t character) const override { return FT_Get_Char_Index(_face, character) != 0; }

    Glyph Load(char32_t character) override {
        Glyph glyph{.face = this, .index = FT_Get_Char_Index(_face, character)};
        // On failure the glyph has no advance and no ink.
        if (FT_Load_Glyph(_face, glyph.index, FT_LOAD_NO_HINTING)) return glyph;

        const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
        constexpr float unit = 1 / (RenderSize * Subpixels);
        glyph.advance = metrics.horiAdvance * unit;
        // The vertical bearing is the ink's top above the baseline, so its bottom lies one height
        // lower.
        glyph.min = Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) * unit;
        glyph.max = Vec2(metrics.horiBearingX + metrics.width, metrics.horiBearingY) * unit;
        return glyph;
    }

    // FreeType's own field renderers take several times as long, which shows as a stutter when a popup first opens.
    GlyphField Paint(const Glyph& glyph) override {
        // Loads without hinting, as Load does, so that the picture matches the measured corners.
        if (FT_Load_Glyph(_face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return {};
        const Coverage shape = WithMargin(_face->glyph->bitmap);
        const Vec2 topLeft(_face->glyph->bitmap_left - Margin, _face->glyph->bitmap_top + Margin);
        return {
            .bitmap = DistanceFieldOf(shape, Reduction, GlyphField::Spread * FieldSize),
            .min = (topLeft - Vec2(0, shape.height)) / float{RenderSize},
            .max = (topLeft + Vec2(shape.width, 0)) / float{RenderSize},
        };
    }

private:
    FT_Library _library = nullptr;  ///< Owns the face.
    FT_Face _face = nullptr;
};

}  // namespace

std::unique_ptr<Typeface> Typeface::Open(const std::string& file) {
    auto face = std::make_unique<FreeTypeFace>();
    if (!face->Open(file)) return nullptr;
    return face;
}
