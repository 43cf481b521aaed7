#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/ShaderValues.h"
#include "engine/graphics/TriangleList.h"

/// The look of a surface. Colours multiply the mesh's own, and never stop things being drawn in one batch.
struct Surface {
    Color color{1, 1, 1, 1};        ///< With an alpha below 1 an opaque surface turns see-through.
    std::optional<Color> topColor;  ///< A sprite's colour at its top edge, where `color` is that at its bottom.
    Color emission{0, 0, 0, 0};     ///< Added after the light: a flash or a glow.
    std::shared_ptr<Texture> texture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fog = true;
    bool depthTest = true;
    bool doubleSided = false;
};

/// A surface that renderers share, with named values for code that drives it by name.
struct Material : Surface {
    std::string name;
    ShaderValues values;

    /// Gives named values a meaning. Before each draw it may change a copy of the surface; it gets the renderer's
    /// values, or the material's when the renderer has none.
    std::function<void(Surface&, const ShaderValues&)> shader;

    static std::shared_ptr<Material> Lit(Color color = {1, 1, 1, 1});
    static std::shared_ptr<Material> Unlit(Color color = {1, 1, 1, 1}, Blend blend = Blend::Opaque);
    /// Additive, unlit and seen from both sides: beams, sparks, halos.
    static std::shared_ptr<Material> Glow(Color color = {1, 1, 1, 1});
};
