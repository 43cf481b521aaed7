#pragma once

#include <memory>

#include "engine/math/Math.h"

class Font;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// Where content sits in a box that is larger than it.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that lies left of the content (x) and above it (y).
inline Vec2 ShareBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

/// What becomes of text that does not fit its box.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

/// Everything that decides where a text's characters go.
struct TextSettings {
    std::shared_ptr<Font> font;  ///< None is the default font.
    float fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = true;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;       ///< A factor on the line height.
    float characterSpacing = 0;  ///< Added after each character, in font sizes.
    bool bestFit = false;        ///< Shrinks from `fontSize` as far as `minFontSize` until the text fits.
    float minFontSize = 10;

    bool operator==(const TextSettings&) const = default;
};
