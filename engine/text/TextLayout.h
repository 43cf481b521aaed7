#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSettings.h"

struct Glyph;

/// A character at its place in a text's box.
struct PlacedCharacter : StyledCharacter {
    const Glyph* glyph = nullptr;
    bool visible = false;  ///< It has ink, and so a quad.
    int vertexIndex = 0;   ///< Of its quad: bottom left, top left, top right, bottom right.
    int line = 0;
    float x = 0;  ///< Where the pen stands before it.
    float baseline = 0;
    float advance = 0;
    float size = 0;
};

/// A text broken into lines and placed in a box. Needs no graphics device.
struct TextLayout {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();
    /// From one baseline to the next, in font sizes.
    static constexpr float LineHeight = 1.15f;
    /// How far a bold character's edge moves outwards, in font sizes.
    static constexpr float BoldWeight = 0.018f;

    std::vector<PlacedCharacter> characters;
    int lineCount = 0;
    float fontSize = 0;  ///< The size that best fit chose, or else the one asked for.
    Rect bounds;         ///< Around the lines.

    static TextLayout Place(std::string_view text, const TextSettings& settings, const Rect& box);
    /// The room that the whole text needs at the settings' font size when its lines may be `width` long.
    static Vec2 Measure(std::string_view text, const TextSettings& settings, float width = Unbounded);
};
