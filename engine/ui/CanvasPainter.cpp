/*
 * Turns the contents of a canvas into styled triangles in world space. Masks become lists of clip
 * planes first; then each visible graphic is placed, shaded, clipped and emitted in order, through
 * two mesh buffers that are reused from one graphic to the next. Neighbouring triangles with the
 * same texture source share a style. Along the way it records the screen areas that opaque
 * graphics cover entirely, for the caller to fetch after Paint.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/View.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicValues.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PictureAtlas.h"

namespace detail {
namespace {

constexpr ClipPlane KeepsNothing{.offset = -1};
// The weights add up to 1, so white stays white, while pure green becomes a grey of 0.59.
constexpr Vec3 Luminance{0.3f, 0.59f, 0.11f};
/// Pixels of plain colour in a graphic that are worth a draw call of their own.
constexpr float LargePlainPiece = 64 * 64;

Mat4 ToWorld(const SceneObject& object, const Inherited& state) {
    if (state.scale == 1) return object.LocalToWorld();
    // The press effect is applied after the object's own transform, since its shift and scale are
    // in world space.
    return Compose(state.shift, NoRotation, Vec3(state.scale)) * object.LocalToWorld();
}

void Shade(UIMesh& mesh, Color tint, bool grey) {
    if (tint == Color::White && !grey) return;
    for (UIVertex& vertex : mesh.vertices) {
        Color color = vertex.color.ToColor();
        // Grey comes before the tint, so the tint's own hue survives.
        if (grey) color.r = color.g = color.b = glm::dot(Vec3(color.r, color.g, color.b), Luminance);
        vertex.color = color * tint;
    }
}

Surface SurfaceOf(const Material& material) {
    // The shader changes this copy of the surface.
    Surface surface = material;
    if (material.shader) material.shader(surface, material.values);
    return surface;
}

std::optional<Hole> HoleOf(const Material& material) {
    const Vec4 hole = material.values.GetVector(GraphicValues::Hole);
    // x and y are the hole's place and z its size; a size of 0 or less means no hole.
    return hole.z > 0 ? std::optional(Hole{Vec2(hole), hole.z}) : std::nullopt;
}

}  // namespace

CanvasPainter::CanvasPainter(const CanvasContents& contents, const View& view, float pixelsPerUnit, DrawStyle style,
                             TriangleList& out)
    : _contents(contents), _view(view), _pixelsPerUnit(pixelsPerUnit), _style(std::move(style)), _out(out) {
    _style.distanceField = true;
}

void CanvasPainter::Paint() {
    // All masks go first, because items refer to their planes by index, in the same order as the
    // contents' masks.
    for (const CanvasContents::MaskLink& mask : _contents.masks) AddMask(mask);
    for (const CanvasContents::Item& item : _contents.items) {
        if (item.painted && item.state.alpha > 0) Paint(item);
    }
}

void CanvasPainter::AddMask(const CanvasContents::MaskLink& mask) {
    const Mat4 toWorld = ToWorld(mask.clipper->Object(), mask.state);
    const Vec3 facing = glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1]));
    const std::vector<Vec2> shape = mask.clipper->Shape();

    std::vector<ClipPlane> planes;
    // An outer mask has a lower index, so its planes are ready to be copied. Each list thus holds
    // the whole chain, and a graphic is clipped just once.
    if (mask.state.mask >= 0) planes = _maskPlanes[mask.state.mask];
    // A shape without area, or an object scaled flat, has no inside and hides everything under the
    // mask.
    if (shape.size() < 3 || facing == Vec3(0)) planes.push_back(KeepsNothing);
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec3 from = toWorld * Vec4(shape[i], 0, 1);
        const Vec3 to = toWorld * Vec4(shape[(i + 1) % shape.size()], 0, 1);
        // For a counterclockwise shape the normal points inwards: facing +z, an edge along +x
        // gives +y. Mirroring the object flips both the facing and the winding, so this still
        // holds.
        planes.push_back(ClipPlane::Through(from, glm::cross(facing, to - from)));
    }
    _maskPlanes.push_back(std::move(planes));
}

void CanvasPainter::Paint(const CanvasContents::Item& item) {
    Graphic& graphic = *item.graphic;
    graphic.SetPixelsPerUnit(_pixelsPerUnit);
    if (!PlaceInWorld(graphic.DrawnMesh(), ToWorld(graphic.Object(), item.state))) return;

    const std::shared_ptr<Material> material = graphic.GetMaterial();
    const Surface surface = material ? SurfaceOf(*material) : Surface();
    // Alphas multiply: a surface at 0.5 in groups at 0.5 is drawn at 0.25. Brightness leaves alpha
    // alone.
    Shade(_placed, surface.color.Shaded(item.state.brightness).WithAlpha(surface.color.a * item.state.alpha),
          item.state.grey);
    if (std::ranges::all_of(_placed.vertices, [](const UIVertex& vertex) { return vertex.color.a == 0; })) return;

    if (item.state.mask >= 0) {
        _clipped.Clear();
        AppendClipped(_placed, _maskPlanes[item.state.mask], _clipped);
        // Swapped and not copied, so both buffers keep their memory for the next graphic.
        std::swap(_placed, _clipped);
    }
    std::shared_ptr<Texture> mainTexture;
    // The graphic is asked for its texture only if some vertex lies outside the atlas.
    if (std::ranges::count(_placed.vertices, UIVertex::NoPage, &UIVertex::page) > 0) {
        mainTexture = surface.texture ? surface.texture : graphic.MainTexture();
    }
    _style.blend = surface.blend == Blend::Additive ? Blend::Additive : Blend::Alpha;
    _style.hole = material ? HoleOf(*material) : std::nullopt;
    Emit(_placed, mainTexture);
    const bool opaque =
        std::ranges::all_of(_placed.vertices, [](const UIVertex& vertex) { return vertex.color.a == 255; });
    // Whatever lies behind a hidden area may be skipped, so anything that lets the background
    // through rules it out: a mask, a hole, additive blending or a single vertex that is not fully
    // opaque.
    if (graphic.solidInside && opaque && item.state.mask < 0 && !_style.hole && _style.blend == Blend::Alpha)
        Hide(graphic, ToWorld(graphic.Object(), item.state));
}

void CanvasPainter::Hide(const Graphic& graphic, const Mat4& toWorld) {
    const Rect rect = graphic.Layout().LocalRect();
    const auto [edge, corner] = *graphic.solidInside;
    // A cross: the band between the corners across, and the one along.
    for (const Vec2& inset : {Vec2(edge, corner), Vec2(corner, edge)}) {
        // For a 100 x 60 rectangle with edge 2 and corner 10, the bands are 96 x 40 and 80 x 56.
        const Vec2 min = rect.Min() + inset, max = rect.Max() - inset;
        // A graphic too small for its insets has no solid band here.
        if (min.x >= max.x || min.y >= max.y) continue;
        ScreenQuad quad;
        const Vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
        bool seen = true;
        for (int i = 0; i < 4 && seen; ++i) {
            const Vec4 clip = _view.WorldToClip() * toWorld * Vec4(corners[i], 0, 1);
            seen = clip.w > 0;  // Behind the eye a corner has no place on the screen.
            quad[i] = Vec2(clip) / clip.w;
        }
        if (seen) _hidden.push_back(quad);
    }
}

// Leaves the world-space copy in `_placed`. False for an empty mesh or one outside the view, which
// spares the shading and clipping.
bool CanvasPainter::PlaceInWorld(const UIMesh& mesh, const Mat4& toWorld) {
    if (mesh.indices.empty()) return false;
    _placed = mesh;
    Bounds bounds;
    for (UIVertex& vertex : _placed.vertices) {
        vertex.position = toWorld * Vec4(vertex.position, 1);
        bounds.Include(vertex.position);
    }
    return _view.Sees(bounds);
}

void CanvasPainter::Emit(const UIMesh& mesh, const std::shared_ptr<Texture>& mainTexture) {
    enum Source { Pages, Main, Plain };
    const auto sourceOf = [&](const UIVertex& vertex) {
        // A vertex outside the atlas counts as plain when there is no main texture to read.
        return vertex.page >= 0 ? Pages : vertex.page == UIVertex::NoPage && mainTexture ? Main : Plain;
    };
    // Plain colour needs no texture, which a software rasteriser would read for every pixel. A small piece of it
    // stays on the atlas's white spot, in one batch with what is around it, since a draw call of its own would cost
    // more than it saves.
    float plainPixels = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (sourceOf(mesh.vertices.at(mesh.indices[i])) != Plain) continue;
        const auto corner = [&](int k) { return _view.WorldToPixels(mesh.vertices[mesh.indices[i + k]].position); };
        const Vec2 a = corner(1) - corner(0), b = corner(2) - corner(0);
        // Half the cross product is the triangle's area in pixels. Legs of 128 and 64 give 4096,
        // just enough for a draw call of its own.
        plainPixels += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    const bool plainApart = plainPixels >= LargePlainPiece;

    // The list may already hold other graphics, so this mesh's indices are shifted by the vertices
    // before it.
    const auto first = static_cast<std::uint32_t>(_out.Vertices().size());
    for (const UIVertex& vertex : mesh.vertices) {
        const Source source = sourceOf(vertex);
        _out.AddVertex({.position = vertex.position,
                        .uv = source == Plain ? PictureAtlas::WhiteUv : vertex.uv,
                        .color = vertex.color,
                        .edge = vertex.edge,
                        .softness = vertex.softness,
                        .layer = static_cast<std::uint8_t>(source == Pages ? vertex.page : 0)});
    }

    std::optional<Source> used;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // The first corner decides for the whole triangle.
        Source source = sourceOf(mesh.vertices.at(mesh.indices[i]));
        // Works because plain vertices were given the white spot's coordinates above.
        if (source == Plain && !plainApart) source = Pages;
        // Sets a style only when the source changes. The first triangle always does so, as `used`
        // starts empty, and this also brings in the new blend and hole.
        if (std::exchange(used, source) != source)
            UseTexture(source == Main ? mainTexture : source == Pages ? PictureAtlas::Current().Pages() : nullptr);
        _out.AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
    }
}

void CanvasPainter::UseTexture(const std::shared_ptr<Texture>& texture) {
    _style.texture = texture;
    _out.SetStyle(_style);
}

}  // namespace detail
