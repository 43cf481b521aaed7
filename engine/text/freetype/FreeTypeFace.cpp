#include <ft2build.h>

#include <cstdint>

#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/text/Typeface.h"

namespace {

constexpr int FieldSize = 64;  // Pixels to a font size.
constexpr float Subpixels = 64;

class FreeTypeFace : public Typeface {
public:
    FreeTypeFace() = default;
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    ~FreeTypeFace() override { FT_Done_FreeType(_library); }

    bool Open(const std::string& file) {
        if (FT_Init_FreeType(&_library) || FT_New_Face(_library, file.c_str(), 0, &_face)) return false;
        const FT_Int spread = static_cast<FT_Int>(GlyphField::Spread * FieldSize);
        FT_Property_Set(_library, "bsdf", "spread", &spread);
        return FT_Set_Pixel_Sizes(_face, 0, FieldSize) == 0;
    }

    bool Has(char32_t character) const override { return FT_Get_Char_Index(_face, character) != 0; }

    Glyph Load(char32_t character) override {
        Glyph glyph{.face = this, .index = FT_Get_Char_Index(_face, character)};
        if (FT_Load_Glyph(_face, glyph.index, FT_LOAD_NO_HINTING)) return glyph;

        const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
        constexpr float unit = 1 / (FieldSize * Subpixels);
        glyph.advance = metrics.horiAdvance * unit;
        glyph.min = Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) * unit;
        glyph.max = Vec2(metrics.horiBearingX + metrics.width, metrics.horiBearingY) * unit;
        return glyph;
    }

    // The field is made from a rendered bitmap: made from the outline, it breaks where contours overlap.
    GlyphField Paint(const Glyph& glyph) override {
        const FT_GlyphSlot slot = _face->glyph;
        if (FT_Load_Glyph(_face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return {};
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return {};

        const int width = static_cast<int>(slot->bitmap.width);
        const int height = static_cast<int>(slot->bitmap.rows);
        GlyphField field{
            .bitmap = Bitmap(width, height),
            .min = Vec2(slot->bitmap_left, slot->bitmap_top - height) / float{FieldSize},
            .max = Vec2(slot->bitmap_left + width, slot->bitmap_top) / float{FieldSize},
        };
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
            for (int x = 0; x < width; ++x) field.bitmap.At(x, y) = {255, 255, 255, row[x]};
        }
        return field;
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
