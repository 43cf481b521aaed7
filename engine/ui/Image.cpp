#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/Clipping.h"
#include "engine/ui/LayoutRebuilder.h"

using detail::ClipPlane;

/// The four lines across each axis at which the picture is cut: where they are shown, and where they are in it.
struct Image::Slices {
    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> shares;
    float scale = 1;  ///< Canvas units to one of the sprite's.

    Vec2 PositionOf(Vec2 share) const {
        Vec2 position;
        for (const LayoutAxis axis : {Horizontal, Vertical}) {
            int i = 0;
            while (i < 2 && share[axis] > shares[i + 1][axis]) ++i;
            const float span = shares[i + 1][axis] - shares[i][axis];
            const float within = span > 0 ? (share[axis] - shares[i][axis]) / span : 0;
            position[axis] = glm::mix(positions[i][axis], positions[i + 1][axis], within);
        }
        return position;
    }
};

namespace {

/// Keeps what lies within half a turn after a direction, given in turns from the top.
ClipPlane HalfTurnAfter(Vec2 center, float turns, float sense) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    return ClipPlane::Through(Vec3(center, 0), Vec3(sense * std::cos(angle), -std::sin(angle), 0));
}

void AppendSector(const UIMesh& whole, Vec2 center, float turns, float sense, UIMesh& out) {
    // Half a turn at a time, since a clip region has to be convex.
    for (const float from : {0.0f, 0.5f}) {
        if (turns <= from) return;
        const float to = std::min(turns, from + 0.5f);
        const std::array planes{HalfTurnAfter(center, from, sense), HalfTurnAfter(center, to - 0.5f, sense)};
        detail::AppendClipped(whole, planes, out);
    }
}

void AppendUpTo(const UIMesh& whole, Vec2 end, Vec2 backwards, UIMesh& out) {
    detail::AppendClipped(whole, std::array{ClipPlane::Through(Vec3(end, 0), Vec3(backwards, 0))}, out);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    SetMeshDirty();
    LayoutRebuilder::MarkForRebuild(Object());
}

void Image::SetFillMethod(Fill fill) {
    _fill = fill;
    SetMeshDirty();
}

void Image::SetFillAmount(float amount) {
    amount = std::min(1.0f, std::max(0.0f, amount));
    if (amount != _fillAmount) SetMeshDirty();
    _fillAmount = amount;
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetMeshDirty();
}

void Image::SetBorderScale(float scale) {
    _borderScale = scale;
    SetMeshDirty();
}

std::shared_ptr<Texture> Image::MainTexture() const { return _sprite ? _sprite->GetTexture() : nullptr; }

std::vector<Vec2> Image::MaskOutline() {
    if (!_sprite || _fill != Fill::None) return Graphic::MaskOutline();
    const Slices slices = Slice();
    std::vector<Vec2> outline = _sprite->SolidOutline();
    for (Vec2& point : outline) point = slices.PositionOf(point);
    return outline;
}

void Image::OnPopulateMesh(UIMesh& mesh) {
    if (Layout().Width() <= 0 || Layout().Height() <= 0) return;
    const Slices slices = Slice();
    const AtlasRegion region =
        _sprite ? _sprite->Region(PixelsPerUnit() * slices.scale) : AtlasRegion{.page = UIVertex::NoPage};
    const glm::bvec2 mirrored = _sprite && region.page != UIVertex::NoPage ? _sprite->Mirrored() : glm::bvec2(false);
    const UIVertex pattern{.color = GetColor(), .page = region.page};

    // Across each axis: where the slices' lines are shown and where they are in the picture, and the mirror's line.
    struct Cut {
        float position = 0;
        float share = 0;
    };
    std::array<std::vector<Cut>, 2> cuts;
    for (const LayoutAxis axis : {Horizontal, Vertical}) {
        for (std::size_t i = 0; i < slices.positions.size(); ++i)
            cuts[axis].push_back({slices.positions[i][axis], slices.shares[i][axis]});
        if (!mirrored[axis]) continue;
        const Cut mirror{slices.PositionOf(Vec2(0.5f))[axis], 0.5f};
        cuts[axis].insert(std::ranges::upper_bound(cuts[axis], mirror.share, {}, &Cut::share), mirror);
    }
    // Where a share of the picture lies in the region: a mirrored one folds onto the half that the region holds.
    const auto uv = [&](Vec2 share) {
        if (mirrored.x) share.x = share.x <= 0.5f ? 2 * share.x : 2 - 2 * share.x;
        if (mirrored.y) share.y = share.y >= 0.5f ? 2 * share.y - 1 : 1 - 2 * share.y;
        return glm::mix(region.uvMin, region.uvMax, share);
    };
    const auto addPiece = [&](std::size_t x, std::size_t y, const UIVertex& corner) {
        const Cut &left = cuts[Horizontal][x], &right = cuts[Horizontal][x + 1];
        const Cut &bottom = cuts[Vertical][y], &top = cuts[Vertical][y + 1];
        const Vec2 min(left.position, bottom.position), max(right.position, top.position);
        if (min.x < max.x && min.y < max.y) {
            mesh.AddRect(min, max, uv({left.share, bottom.share}), uv({right.share, top.share}), corner);
        }
    };

    // A white middle, which only a picture that is not mirrored has, is plain colour. It goes first, so that the
    // eight pieces around it stay one batch with whatever is painted next from the atlas; the pieces do not overlap,
    // so their order does not show.
    UIVertex plain = pattern;
    plain.page = UIVertex::Plain;
    if (region.whiteMiddle) addPiece(1, 1, plain);
    for (std::size_t y = 0; y + 1 < cuts[Vertical].size(); ++y) {
        for (std::size_t x = 0; x + 1 < cuts[Horizontal].size(); ++x) {
            if (x != 1 || y != 1 || !region.whiteMiddle) addPiece(x, y, pattern);
        }
    }
    CutToFill(mesh, slices.positions.front(), slices.positions.back());
}

Image::Slices Image::Slice() const {
    const Rect rect = Layout().LocalRect();
    Vec2 min(rect.x, rect.y);
    Vec2 size = Layout().Size();
    const Vec2 spriteSize = _sprite ? _sprite->Size() : size;
    const Sprite::Border border = _sprite ? _sprite->GetBorder() : Sprite::Border{};
    const Vec2 borders = border.min + border.max;
    const Vec2 stretch = size / spriteSize;

    float scale = std::max(stretch.x, stretch.y);
    if (borders != Vec2(0)) {
        scale = _borderScale;
        for (const LayoutAxis axis : {Horizontal, Vertical}) {
            if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
        }
    } else if (_preserveAspect) {
        scale = std::min(stretch.x, stretch.y);
        min += (size - spriteSize * scale) * Layout().Pivot();
        size = spriteSize * scale;
    }
    return {
        .positions = {min, min + border.min * scale, min + size - border.max * scale, min + size},
        .shares = {Vec2(0), border.min / spriteSize, 1.0f - border.max / spriteSize, Vec2(1)},
        .scale = scale,
    };
}

float Image::ShortestLength(LayoutAxis axis) const {
    if (!_sprite) return 0;
    const Sprite::Border border = _sprite->GetBorder();
    const Vec2 borders = border.min + border.max;
    if (borders == Vec2(0)) return _sprite->Size()[axis];
    const int across = 1 - axis;
    const float scale =
        borders[across] > 0 ? std::min(_borderScale, Layout().Size()[across] / borders[across]) : _borderScale;
    return borders[axis] * scale;
}

// A sliced picture is a backing for something else, which decides the size.
Vec2 Image::NaturalSize() const {
    if (!_sprite || _sprite->GetBorder().min + _sprite->GetBorder().max != Vec2(0)) return Vec2(-1);
    return _sprite->Size();
}

void Image::CutToFill(UIMesh& mesh, Vec2 min, Vec2 max) const {
    if (_fill == Fill::None || _fillAmount >= 1) return;
    const UIMesh whole = std::exchange(mesh, {});
    const Vec2 fromMin = glm::mix(min, max, _fillAmount);
    const Vec2 fromMax = glm::mix(max, min, _fillAmount);
    switch (_fill) {
        case Fill::LeftToRight: return AppendUpTo(whole, fromMin, {-1, 0}, mesh);
        case Fill::RightToLeft: return AppendUpTo(whole, fromMax, {1, 0}, mesh);
        case Fill::BottomToTop: return AppendUpTo(whole, fromMin, {0, -1}, mesh);
        case Fill::TopToBottom: return AppendUpTo(whole, fromMax, {0, 1}, mesh);
        case Fill::Clockwise: return AppendSector(whole, (min + max) / 2.0f, _fillAmount, 1, mesh);
        case Fill::Anticlockwise: return AppendSector(whole, (min + max) / 2.0f, _fillAmount, -1, mesh);
        case Fill::None: return;
    }
}
