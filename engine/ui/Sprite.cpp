#include "engine/ui/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Clipping.h"

namespace {

constexpr float SmallestSide = 16;  // Pixels.
/// A picture may be shown this much larger than it was painted before a larger one is.
constexpr float Leeway = 1.02f;
constexpr float StepsPerOctave = 4;
constexpr float OutlineResolution = 256;
constexpr int OutlineCorners = 48;
constexpr std::uint8_t SolidAlpha = 128;

struct KnownSprites {
    std::map<std::string, std::shared_ptr<Sprite>> byPath;
    std::map<std::string, std::shared_ptr<Sprite>> byDrawing;
};

/// The value of an attribute of the root element; empty if it has none.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = svg.find(opening);
    if (start == std::string_view::npos) return {};
    svg.remove_prefix(start + opening.size());
    return std::istringstream(std::string(svg.substr(0, svg.find('"'))));
}

float LongerSide(Vec2 size) { return std::max(size.x, size.y); }

/// The corners of the first and the last solid pixel of each row, in shares of the size from the bottom left.
std::vector<Vec2> RowEnds(const Bitmap& bitmap) {
    std::vector<Vec2> points;
    for (int y = 0; y < bitmap.height; ++y) {
        int left = 0;
        int right = bitmap.width;
        while (left < right && bitmap.At(left, y).a < SolidAlpha) ++left;
        while (left < right && bitmap.At(right - 1, y).a < SolidAlpha) --right;
        if (left == right) continue;
        const int top = bitmap.height - y;
        for (const Vec2& corner : {Vec2(left, top), Vec2(left, top - 1), Vec2(right, top), Vec2(right, top - 1)}) {
            points.push_back(corner / Vec2(bitmap.width, bitmap.height));
        }
    }
    return points;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& assetPath) {
    std::shared_ptr<Sprite>& sprite = World::Use<KnownSprites>().byPath[assetPath];
    if (sprite) return sprite;
    std::string name = assetPath.substr(assetPath.rfind('/') + 1);
    try {
        sprite = Parse(name, Assets::Read(assetPath + ".svg"));
    } catch (const std::runtime_error& error) {
        Log::Warning("The picture {}.svg is left out: {}", assetPath, error.what());
        sprite = Blank(std::move(name));
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string name, const std::string& svg) {
    std::shared_ptr<Sprite>& sprite = World::Use<KnownSprites>().byDrawing[name + svg];
    if (sprite) return sprite;
    try {
        sprite = Parse(name, svg);
    } catch (const std::runtime_error& error) {
        Log::Warning("The picture {} is left out: {}", name, error.what());
        sprite = Blank(std::move(name));
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Blank(std::string name) {
    return Parse(std::move(name), R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)");
}

std::shared_ptr<Sprite> Sprite::Parse(std::string name, std::string svg) {
    auto sprite = std::make_shared<Sprite>();
    RootAttribute(svg, "width") >> sprite->_size.x;
    RootAttribute(svg, "height") >> sprite->_size.y;
    if (!(sprite->_size.x > 0 && sprite->_size.y > 0)) {
        throw std::runtime_error(fmt::format("The drawing \"{}\" states no width and height", name));
    }
    Border& border = sprite->_border;
    RootAttribute(svg, "data-border") >> border.min.x >> border.min.y >> border.max.x >> border.max.y;
    std::string mirror;
    RootAttribute(svg, "data-mirror") >> mirror;
    if (mirror.find_first_not_of("xy") != std::string::npos) {
        throw std::runtime_error(fmt::format("The drawing \"{}\" mirrors along \"{}\", not x, y or xy", name, mirror));
    }
    sprite->_mirrored = {mirror.find('x') != std::string::npos, mirror.find('y') != std::string::npos};
    sprite->name = std::move(name);
    sprite->_svg = std::move(svg);
    return sprite;
}

const std::shared_ptr<Texture>& Sprite::GetTexture() {
    if (!_texture) _texture = Texture::FromSvg(_svg);
    return _texture;
}

AtlasRegion Sprite::Region(float pixelsPerUnit) {
    if (_svg.empty()) return {.page = UIVertex::NoPage, .uvMin = {0, 0}, .uvMax = {1, 1}};

    // A copy painted larger serves while it shrinks by less than half, since then it needs no mipmaps. A new one is
    // painted at the next step of a quarter octave, within a fifth of the size shown, so that it wastes little of the
    // atlas; and the steps bound the number of copies.
    const float wanted = std::max(SmallestSide / LongerSide(_size), pixelsPerUnit / Leeway);
    const float largest = PictureAtlas::LargestPicture / LongerSide(_size);
    const float scale = std::min(std::exp2(std::ceil(std::log2(wanted) * StepsPerOctave) / StepsPerOctave), largest);
    auto region = _regions.lower_bound(scale);
    if (region == _regions.end() || region->first > 2 * wanted) {
        const Bitmap held = PaintHeldPart(scale);
        AtlasRegion added = PictureAtlas::Current().Add(held);
        added.whiteMiddle = _mirrored == glm::bvec2(false) && IsMiddleWhite(held);
        region = _regions.emplace(scale, added).first;
    }
    return region->second;
}

bool Sprite::IsMiddleWhite(const Bitmap& picture) const {
    if (_border.min + _border.max == Vec2(0)) return false;
    // The middle runs between the borders, its first row at the top border. A pixel more on each side covers what a
    // filtered texture reads at the middle's edge.
    const Vec2 perUnit = Vec2(picture.width, picture.height) / _size;
    const auto first = [&](float units, int axis) {
        return std::max(static_cast<int>(std::floor(units * perUnit[axis])) - 1, 0);
    };
    const auto end = [&](float units, int axis, int size) {
        return std::min(static_cast<int>(std::ceil(size - units * perUnit[axis])) + 1, size);
    };
    const int left = first(_border.min.x, 0), right = end(_border.max.x, 0, picture.width);
    const int top = first(_border.max.y, 1), bottom = end(_border.min.y, 1, picture.height);
    if (left >= right || top >= bottom) return false;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (picture.At(x, y) != Color32(255, 255, 255, 255)) return false;
        }
    }
    return true;
}

const std::vector<Vec2>& Sprite::SolidOutline() {
    if (!_outline.empty()) return _outline;
    const auto points = RowEnds(_svg.empty() ? _texture->Pixels() : Paint(OutlineResolution / LongerSide(_size)));
    std::vector<Vec2> extremes;
    for (int i = 0; i < OutlineCorners && !points.empty(); ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / OutlineCorners;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        extremes.push_back(std::ranges::max(points, {}, [&](Vec2 point) { return glm::dot(point, direction); }));
    }
    _outline = detail::ConvexHull(std::move(extremes));
    return _outline;
}

Bitmap Sprite::Paint(float pixelsPerUnit) const {
    Vec2 pixels = glm::max(glm::round(_size * pixelsPerUnit), Vec2(1));
    // Along a mirrored axis the picture has an even number of pixels, so that the mirror lies between two of them and
    // the half that the atlas holds is the other half pixel for pixel.
    for (const int axis : {0, 1}) {
        if (_mirrored[axis]) pixels[axis] = std::max(2 * std::round(_size[axis] * pixelsPerUnit / 2), 2.0f);
    }
    const int width = static_cast<int>(pixels.x), height = static_cast<int>(pixels.y);
    auto bitmap = Bitmap::PaintSvg(_svg, width, height);
    if (bitmap) return std::move(*bitmap);
    Log::Warning("The drawing \"{}\" cannot be painted, and is left blank", name);
    return Bitmap(width, height);
}

Bitmap Sprite::PaintHeldPart(float pixelsPerUnit) const {
    Bitmap whole = Paint(pixelsPerUnit);
    if (!_mirrored.x && !_mirrored.y) return whole;
    Bitmap part(_mirrored.x ? whole.width / 2 : whole.width, _mirrored.y ? whole.height / 2 : whole.height);
    for (int y = 0; y < part.height; ++y) std::copy_n(&whole.At(0, y), part.width, &part.At(0, y));
    return part;
}
