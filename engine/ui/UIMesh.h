#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Color32.h"
#include "engine/math/Math.h"

/// A corner of a graphic's triangle, in its object's space.
struct UIVertex {
    static constexpr std::int16_t NoPage = -1;
    /// For a corner of plain colour, which needs no picture at all.
    static constexpr std::int16_t Plain = -2;

    Vec3 position;
    Color32 color;
    Vec2 uv;
    Vec3 normal;
    /// The page of the picture atlas that `uv` is on. Without one it is on the graphic's main texture, unless Plain.
    std::int16_t page = NoPage;
    std::uint8_t edge = 0;  ///< For a glyph: the value of its distance field at which the ink ends.
    std::uint8_t softness = 0;
};

/// The triangles that a graphic builds and its mesh effects change.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three to a triangle.

    void Clear();
    /// Returns the index to use in AddTriangle.
    std::uint32_t AddVertex(const UIVertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds the corners bottom left, top left, top right, bottom right. They take the rest from `pattern`.
    void AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const UIVertex& pattern);
    /// Returns the index of the first vertex added.
    std::size_t Append(const UIMesh& other);
};
