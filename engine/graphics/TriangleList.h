#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/Color32.h"
#include "engine/math/Math.h"

class Texture;

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
    std::uint8_t edge = 0;      ///< In a distance field: the alpha at which the shape ends; 0 for a picture.
    std::uint8_t softness = 0;  ///< In a distance field: how far to each side of the edge it is blurred.
    std::uint8_t layer = 0;     ///< Of a sheet texture.
};

enum class Blend { Opaque, Alpha, Additive };

/// A box in the pixels of the view being drawn, from its bottom left.
struct ClipBox {
    Vec2 min;
    Vec2 max;

    bool operator==(const ClipBox&) const = default;
};

/// A round see-through hole, in the pixels of the view being drawn.
struct Hole {
    Vec2 center;
    float radius = 0;

    bool operator==(const Hole&) const = default;
};

/// How triangles are painted. Neighbours of equal style are drawn in one call.
struct DrawStyle {
    std::shared_ptr<Texture> texture;  ///< Multiplies the vertex colour; none is white.
    Blend blend = Blend::Alpha;
    bool depthTest = false;  ///< Hidden by opaque things in front. Opaque triangles that test also write depth.
    bool fog = false;
    bool distanceField = false;  ///< The texture's alpha is a distance to the edge of a glyph, greater inside.
    bool crisp = false;          ///< Kept out of the smoothing of edges, as writing and pictures are.
    std::optional<ClipBox> clip;
    std::optional<Hole> hole;

    bool operator==(const DrawStyle&) const = default;
};

/// Coloured triangles in painting order, grouped into batches by style. Both of their sides are drawn.
class TriangleList {
public:
    struct Batch {
        DrawStyle style;
        std::uint32_t firstIndex = 0;  ///< It runs up to the next batch's, or to the end.
    };

    /// Applies to what is added from now on.
    void SetStyle(const DrawStyle& style);

    /// `indices` count from the first of `vertices`, three to a triangle.
    void Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// The corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void Append(const TriangleList& other);

    /// Returns the index to use in AddTriangle.
    std::uint32_t AddVertex(const Vertex& vertex) {
        _vertices.push_back(vertex);
        return static_cast<std::uint32_t>(_vertices.size() - 1);
    }
    /// Vertices to fill in place, from the index Vertices().size() had.
    std::span<Vertex> NewVertices(std::size_t count) {
        _vertices.resize(_vertices.size() + count);
        return std::span(_vertices).last(count);
    }
    /// Indices to fill in place, three to a triangle.
    std::span<std::uint32_t> NewIndices(std::size_t count) {
        _indices.resize(_indices.size() + count);
        return std::span(_indices).last(count);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        _indices.push_back(a);
        _indices.push_back(b);
        _indices.push_back(c);
    }

    /// Keeps the memory for the next frame.
    void Clear();
    /// The memory that it keeps for what is added next, used or not.
    std::size_t KeptBytes() const;

    bool IsEmpty() const { return _indices.empty(); }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }
    std::uint32_t IndexCount(std::size_t batch) const;

private:
    /// SetStyle for what is added from this index on.
    void SetStyleFrom(std::uint32_t end, const DrawStyle& style);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches{Batch{}};
};
