#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Color32.h"

/// Pixels in memory, top row first, with straight alpha; and the picture formats they are read from and written to.
struct Bitmap {
    static constexpr std::size_t DefaultPixelCap = 4096 * 4096;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Reads a PNG or JPEG from untrusted bytes. The size is checked against the cap before anything is decoded.
    static std::optional<Bitmap> Decode(std::string_view bytes, std::size_t pixelCap = DefaultPixelCap);

    /// Paints an SVG drawing at this size. Shapes, strokes and gradients are drawn; text, filters and masks are not.
    static std::optional<Bitmap> PaintSvg(std::string_view svg, int width, int height);

    std::string EncodePng() const;
};
