#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Bitmap.h"
#include "engine/math/Math.h"

class Typeface;

/// One character's shape. Lengths are in font sizes, from the pen's position on the baseline.
struct Glyph {
    Typeface* face = nullptr;
    unsigned index = 0;
    float advance = 0;
    Vec2 min;  ///< The corners of its ink.
    Vec2 max;

    bool HasInk() const { return max.x > min.x && max.y > min.y; }
};

/// A glyph as a white picture whose alpha is the distance to its edge: 0.5 on it, more inside.
struct GlyphField {
    /// How far the field reaches to either side of the edge, in font sizes.
    static constexpr float Spread = 0.1875f;

    Bitmap bitmap;
    Vec2 min;  ///< Where the picture's corners lie, measured like the glyph.
    Vec2 max;
};

/// One font file.
class Typeface {
public:
    /// Null when the file is missing or is no font.
    static std::unique_ptr<Typeface> Open(const std::string& file);

    virtual ~Typeface() = default;

    virtual bool Has(char32_t character) const = 0;
    virtual Glyph Load(char32_t character) = 0;
    virtual GlyphField Paint(const Glyph& glyph) = 0;
};
