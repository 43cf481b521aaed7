#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/PictureAtlas.h"

/// A picture for images. An SVG is painted only when it is drawn, at the size at which it is shown. Its `width` and
/// `height` are its size in canvas units, and `data-border="LEFT BOTTOM RIGHT TOP"` on its root makes it sliceable.
class Sprite {
public:
    /// The edges that slicing does not stretch.
    struct Border {
        Vec2 min;  ///< Left and bottom.
        Vec2 max;  ///< Right and top.
    };

    std::string name;

    /// The SVG at a path below assets/, without its extension: "ui/icons/star". Shared by all who ask, and named
    /// after its file. A picture that is missing or damaged is left out: the sprite is blank, with a warning.
    static std::shared_ptr<Sprite> Load(const std::string& assetPath);
    /// A drawing made in code; equal drawings share one sprite. A damaged one is blank, as above.
    static std::shared_ptr<Sprite> FromSvg(std::string name, const std::string& svg);

    Vec2 Size() const { return _size; }
    const Border& GetBorder() const { return _border; }
    /// Along which axes the picture mirrors itself, and so is held in part.
    glm::bvec2 Mirrored() const { return _mirrored; }
    /// The picture on a texture of its own, a pixel to a unit: for sprite renderers and materials.
    const std::shared_ptr<Texture>& GetTexture();

    /// The picture with at least so many pixels to a unit. A texture's region has no page and covers it whole. A
    /// mirrored picture's region holds only the part that the rest mirrors.
    AtlasRegion Region(float pixelsPerUnit);
    /// The convex outline of its solid part, anticlockwise, in shares of its size.
    const std::vector<Vec2>& SolidOutline();

private:
    static std::shared_ptr<Sprite> Parse(std::string name, std::string svg);
    static std::shared_ptr<Sprite> Blank(std::string name);
    Bitmap Paint(float pixelsPerUnit) const;
    /// What the atlas holds of the picture: all of it, or the part that the rest mirrors.
    Bitmap PaintHeldPart(float pixelsPerUnit) const;
    /// Of a copy of the picture: see AtlasRegion::whiteMiddle.
    bool IsMiddleWhite(const Bitmap& picture) const;

    std::string _svg;
    Vec2 _size;
    Border _border;
    glm::bvec2 _mirrored{false};
    std::shared_ptr<Texture> _texture;
    std::map<float, AtlasRegion> _regions;  ///< By pixels to a unit.
    std::vector<Vec2> _outline;
};
