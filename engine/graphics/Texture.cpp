/*
 * Holds pictures in three ways: with their pixels, with a function that paints them on demand, or
 * as a sheet that only queues what is pasted into it. Pixels paints when first asked, and
 * LetGoOfPaintedPixels drops the result for as long as the function can make it again. An edit
 * gives up that function, because the pixels are then the only copy. Versions, for the whole and
 * for each row, tell a device what to copy anew.
 */
#include "engine/graphics/Texture.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/storage/Assets.h"

namespace {

// Keyed by path and SVG scale, so one drawing at two scales is two textures. The map shares
// ownership, so a loaded texture outlives its last user.
struct SharedTextures {
    std::map<std::pair<std::string, float>, std::shared_ptr<Texture>> loaded;
    std::shared_ptr<Texture> softDot;
};

/// The numbers in an attribute of the drawing's opening tag.
std::vector<float> SvgAttribute(const std::string& svg, const std::string& name) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos) return {};
    std::string tag = svg.substr(start, svg.find('>', start) - start);
    // Line breaks and tabs become spaces so that the search below finds an attribute after any of
    // them; commas do so that strtof can step over them.
    std::ranges::replace_if(tag, [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');

    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = " " + name + "=";
    const std::size_t at = tag.find(opening);
    if (at == std::string::npos || at + opening.size() >= tag.size()) return {};
    std::vector<float> numbers;
    // The extra 1 steps over the opening quote. Reading stops at the first thing that is no
    // number, so "24px" gives 24 and "0 0 24 32" gives four numbers.
    const char* text = tag.c_str() + at + opening.size() + 1;
    for (char* end = nullptr;; text = end) {
        const float number = std::strtof(text, &end);
        if (end == text) return numbers;
        numbers.push_back(number);
    }
}

// Width and height count only as a pair; if either is missing, the last two numbers of the viewBox
// are used.
Vec2 SvgSize(const std::string& svg) {
    const std::vector<float> width = SvgAttribute(svg, "width"), height = SvgAttribute(svg, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const std::vector<float> box = SvgAttribute(svg, "viewBox");
    if (box.size() == 4) return {box[2], box[3]};
    throw std::runtime_error("the SVG drawing states no size");
}

Bitmap PaintSoftDot(int size) {
    Bitmap dot(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measures from the pixel's middle, scaled so that the picture spans -1 to 1: 0 is the
            // centre and 1 the rim.
            const float fromCenter = glm::length((Vec2(x, y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f);
            dot.At(x, y) = Color::White.WithAlpha(SmoothStep(1, 0, fromCenter));
        }
    }
    return dot;
}

}  // namespace

// The size is read before the bitmap is moved from. This follows the order in which the fields are
// declared, as does _version being set before _rowVersions uses it.
Texture::Texture(Bitmap bitmap)
    : _width(bitmap.width), _height(bitmap.height), _bitmap(std::move(bitmap)), _rowVersions(_height, _version) {}

// Paints an empty bitmap, which Pixels pads to the full size, so no memory is taken for pixels
// until they are needed.
Texture::Texture(int width, int height) : Texture(width, height, [] { return Bitmap(); }) {}

Texture::Texture(int width, int height, std::function<Bitmap()> paint)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _paint(std::move(paint)),
      _rowVersions(_height, _version) {}

std::shared_ptr<Texture> Texture::Load(const std::string& assetPath, float svgScale) {
    // A reference to the map's own entry, so filling it below is what stores the texture. A blank
    // is stored too, and later calls get it without another try.
    std::shared_ptr<Texture>& texture = World::Use<SharedTextures>().loaded[{assetPath, svgScale}];
    if (texture) return texture;

    // A picture that is missing or damaged is left out, as a blank.
    try {
        std::string bytes = Assets::Read(assetPath);
        texture = assetPath.ends_with(".svg") ? FromSvg(std::move(bytes), svgScale) : Decode(bytes);
        if (!texture) throw std::runtime_error("it is not a readable picture");
    } catch (const std::runtime_error& error) {
        Log::Warning("The picture {} is left out: {}", assetPath, error.what());
        texture = std::make_shared<Texture>(1, 1);
    }
    texture->name = assetPath;
    return texture;
}

std::shared_ptr<Texture> Texture::FromSvg(std::string svg, float scale) {
    Vec2 size(1);
    try {
        size = SvgSize(svg) * scale;
    } catch (const std::runtime_error& error) {
        Log::Warning("An SVG drawing is left out: {}", error.what());
        return std::make_shared<Texture>(1, 1);
    }
    const int width = CeilToInt(size.x), height = CeilToInt(size.y);
    // The size is settled now and the painting put off. The function keeps the SVG text, so it can
    // paint more than once. Sizes round up: 24 units at scale 1.3 make 32 pixels.
    return std::make_shared<Texture>(width, height, [svg = std::move(svg), width, height] {
        std::optional<Bitmap> bitmap = Bitmap::PaintSvg(svg, width, height);
        if (!bitmap) Log::Warning("An SVG drawing cannot be painted, and is left blank");
        return std::move(bitmap).value_or(Bitmap());
    });
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, std::size_t pixelCap) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, pixelCap);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::Sheet(int width, int height) {
    // Without a paint function, Pixels returns the bitmap as it is, which is empty.
    auto sheet = std::make_shared<Texture>(width, height, nullptr);
    sheet->_sheet = true;
    return sheet;
}

std::shared_ptr<Texture> Texture::SoftDot() {
    constexpr int Size = 64;
    std::shared_ptr<Texture>& dot = World::Use<SharedTextures>().softDot;
    if (!dot) dot = std::make_shared<Texture>(Size, Size, [] { return PaintSoftDot(Size); });
    return dot;
}

const Bitmap& Texture::Pixels() const {
    if (!_paint || _painted) return _bitmap;

    // The size was promised before the painting, so whatever was painted is cut or padded to it.
    const Bitmap painted = _paint();
    // Set only after the painting, so that if it throws, the next call tries again.
    _painted = true;
    _bitmap = Bitmap(_width, _height);
    for (int y = 0; y < std::min(_height, painted.height) && painted.width > 0; ++y) {
        std::copy_n(&painted.At(0, y), std::min(_width, painted.width), &_bitmap.At(0, y));
    }
    return _bitmap;
}

Bitmap& Texture::EditPixels() { return EditRows(0, _height); }

Bitmap& Texture::EditRows(int top, int count) {
    if (_sheet) throw std::logic_error("A sheet keeps no pixels to edit; paste into it");
    // Must come before the paint function is dropped, or a picture not yet painted would be lost.
    Pixels();
    _paint = nullptr;  // The change is kept, since painting again would lose it.
    ++_version;
    // Rows outside the picture are skipped: a top of -2 and a count of 5 mark rows 0 to 2.
    for (int row = std::max(top, 0); row < std::min(top + count, _height); ++row) _rowVersions[row] = _version;
    return _bitmap;
}

void Texture::Paste(int left, int top, Bitmap picture, int layer) {
    if (left < 0 || top < 0 || left + picture.width > _width || top + picture.height > _height || layer < 0 ||
        layer >= _layers) {
        throw std::out_of_range("The picture does not fit the texture");
    }
    // The picture waits as a patch for TakePatches, and the raised version shows that there is
    // something new.
    if (_sheet) {
        ++_version;
        _patches.push_back({left, top, std::move(picture), layer});
        return;
    }
    Bitmap& pixels = EditRows(top, picture.height);
    for (int y = 0; y < picture.height; ++y)
        std::ranges::copy_n(&picture.At(0, y), picture.width, &pixels.At(left, top + y));
}

void Texture::LetGoOfPaintedPixels() {
    // Pixels that cannot be painted again are kept. The version stays, since the picture is still
    // the same.
    if (!_paint || !_painted) return;
    _bitmap = Bitmap();
    _painted = false;
}

int Texture::AddLayer() {
    if (!_sheet) throw std::logic_error("Only a sheet has layers");
    ++_version;
    // Layer 0 is there from the start, so the first call returns 1.
    return _layers++;
}

void Texture::SetPixels(Bitmap bitmap) {
    _width = bitmap.width;
    _height = bitmap.height;
    _bitmap = std::move(bitmap);
    _paint = nullptr;
    _rowVersions.assign(_height, ++_version);
}
