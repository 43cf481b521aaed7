/*
 * Turns PNG, JPEG and SVG bytes into RGBA pixels, and pixels back into PNG bytes, by way of SDL
 * surfaces. Decode reads the picture's size from its header first, so that one over the cap is
 * refused before SDL_image unpacks it. Loading ends in ToBitmap, which takes over the surface and
 * passes a null one on as nullopt. A failure to encode throws instead.
 */
#include "engine/graphics/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using OwnedStream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The length is given because the text holds zero bytes, and a plain literal would end at the
// first. Width and height follow straight after these 16 bytes.
constexpr std::string_view PngStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
constexpr std::string_view JpegStart = "\xFF\xD8";

/// A big-endian number; 0 when the bytes end first.
std::uint64_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint64_t number = 0;
    if (offset + length > bytes.size()) return 0;
    // Where char is signed, 0xFF would widen to -1 and set all the higher bits without the cast.
    // The bytes 01 2C give 1 * 256 + 44 = 300.
    for (const char byte : bytes.substr(offset, length)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

std::uint64_t PngPixelCount(std::string_view bytes) {
    return NumberAt(bytes, PngStart.size(), 4) * NumberAt(bytes, PngStart.size() + 4, 4);
}

/// Walks the segments up to the frame header. Anything irregular gives 0, since a decoder might read it differently.
std::uint64_t JpegPixelCount(std::string_view bytes) {
    for (std::size_t at = JpegStart.size(); NumberAt(bytes, at, 1) == 0xFF;) {
        const std::uint64_t marker = NumberAt(bytes, at + 1, 1);
        const bool isTable = marker == 0xC4 || marker == 0xCC;
        const bool isFrameHeader = marker >= 0xC0 && marker <= 0xCF && !isTable;
        const bool hasLength = isTable || marker >= 0xDB;
        // Two bytes of marker, two of length and one of sample precision come before the height
        // and the width.
        if (isFrameHeader) return NumberAt(bytes, at + 5, 2) * NumberAt(bytes, at + 7, 2);
        if (!hasLength) break;
        // A length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 20. A repeated 0xFF is filling, passed one byte at a time.
        at += marker == 0xFF ? 1 : 2 + NumberAt(bytes, at + 2, 2);
    }
    return 0;
}

// The stream reads the bytes in place, so they must outlive it.
OwnedStream StreamOf(std::string_view bytes) {
    if (bytes.size() > INT_MAX) return nullptr;
    return OwnedStream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> ToBitmap(OwnedSurface decoded) {
    if (!decoded) return std::nullopt;
    // Decoders mostly give these pixels already, and a large picture converted all the same would be in memory three
    // times over at once.
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    const OwnedSurface surface = std::move(decoded);
    if (!surface || surface->w <= 0) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are copied one by one because a surface may pad them, which makes its pitch more
        // than width * 4.
        const char* row = static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Color32));
    }
    return bitmap;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

// The pixels are counted from the clamped members, not the parameters, so a negative side gives an
// empty picture.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::size_t pixelCap) {
    const bool isPng = bytes.starts_with(PngStart);
    if (!isPng && !bytes.starts_with(JpegStart)) return std::nullopt;
    const std::uint64_t pixelCount = isPng ? PngPixelCount(bytes) : JpegPixelCount(bytes);
    if (pixelCount == 0 || pixelCount > pixelCap) return std::nullopt;

    const OwnedStream stream = StreamOf(bytes);
    return ToBitmap(OwnedSurface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())));
}

std::optional<Bitmap> Bitmap::PaintSvg(std::string_view svg, int width, int height) {
    const OwnedStream stream = StreamOf(svg);
    if (!stream) return std::nullopt;
    return ToBitmap(OwnedSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height)));
}

std::string Bitmap::EncodePng() const {
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;

    const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height,
                                                                  32, width * 4, SDL_PIXELFORMAT_RGBA32));
    // The 0 leaves the stream open, as it lives on the stack and has no close function.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
    }
    return png;
}
