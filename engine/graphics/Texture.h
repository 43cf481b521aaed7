#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/Bitmap.h"

/// A picture that triangles can show. It needs no graphics device: a device copies it when it first draws it, and
/// again after each change. Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture {
public:
    /// A picture pasted into a sheet that its device has not copied yet.
    struct Patch {
        int left = 0;  ///< Columns from the left.
        int top = 0;   ///< Rows from the top.
        Bitmap pixels;
        int layer = 0;
    };

    std::string name;
    bool repeat = false;  ///< Tiles outside 0..1 instead of stretching its edge.
    bool mipmaps = true;  ///< Stays smooth when shown small. Switch off for glyph sheets and other atlases that grow.

    explicit Texture(Bitmap bitmap);
    /// A transparent texture, to be painted through EditPixels or by a camera.
    Texture(int width, int height);
    /// A texture that is painted only when its pixels are first needed, which in a run without drawing is never. Until
    /// they are changed, it lets them go once the device has copied them and paints them again if they are asked for,
    /// so that a picture is not held twice for as long as it is shown.
    Texture(int width, int height, std::function<Bitmap()> paint);

    /// The PNG, JPEG or SVG at a path below assets/, shared by all who ask. Throws if it is missing or damaged.
    /// An SVG gets `svgScale` pixels for each of its own units.
    static std::shared_ptr<Texture> Load(const std::string& assetPath, float svgScale = 1);
    /// Throws if the drawing states no size.
    static std::shared_ptr<Texture> FromSvg(std::string svg, float scale = 1);
    /// A PNG or JPEG from untrusted bytes; null if they are neither, are damaged or hold more pixels than the cap.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::size_t pixelCap = Bitmap::DefaultPixelCap);
    /// A transparent texture that keeps no pixels of its own, so that a large sheet that grows is not held twice: each
    /// picture pasted into it waits only until the one device that shows it has copied it. Its Pixels() are empty.
    /// It grows by layers of its size, all of which one batch can show: each vertex names its layer.
    static std::shared_ptr<Texture> Sheet(int width, int height);
    /// A white dot that fades towards its rim, for shadows, glows and smoke.
    static std::shared_ptr<Texture> SoftDot();

    int Width() const { return _width; }
    int Height() const { return _height; }

    const Bitmap& Pixels() const;
    /// For changing pixels in place; call it anew for each change, and keep the size.
    Bitmap& EditPixels();
    /// Like EditPixels, with a promise to change only these rows, so that a device need not copy the others.
    Bitmap& EditRows(int top, int count);
    void SetPixels(Bitmap bitmap);
    /// Copies a picture in with its top left corner at this column and row of a layer. It must fit.
    void Paste(int left, int top, Bitmap picture, int layer = 0);

    bool IsSheet() const { return _sheet; }
    /// A sheet's layers; 1 for any other texture.
    int Layers() const { return _layers; }
    /// Adds a transparent layer to a sheet and returns its number.
    int AddLayer();
    /// For the device: the pictures pasted into a sheet since it last asked, oldest first.
    std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }
    /// For the device, once it has copied the pixels: a texture that can paint them again lets them go.
    void LetGoOfPaintedPixels();

    /// Grows with every change of the pixels.
    std::uint64_t Version() const { return _version; }
    /// The version in which a row, counted from the top, last changed.
    std::uint64_t RowVersion(int row) const { return _rowVersions[row]; }

private:
    int _width;
    int _height;
    mutable Bitmap _bitmap;
    std::function<Bitmap()> _paint;  ///< Until the pixels are changed.
    mutable bool _painted = false;
    std::uint64_t _version = 1;
    std::vector<std::uint64_t> _rowVersions;
    bool _sheet = false;
    int _layers = 1;
    std::vector<Patch> _patches;
};
