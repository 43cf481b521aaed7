#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Color32.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

/// Triangles with their vertex data. A mesh may be changed at any time; call RecalculateBounds when it has grown.
/// A channel counts only while it has one entry for each vertex.
struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;  ///< A vertex whose normal is zero takes no light: it glows in its own colour.
    std::vector<Vec4> tangents;
    std::vector<Color32> colors;
    std::vector<Vec2> uv, uv2, uv3;
    std::vector<std::uint32_t> triangles;  ///< Three indices each, clockwise seen from the front.
    Bounds bounds;

    void Clear();
    void RecalculateBounds();
    /// Each vertex gets the mean of the faces that use it.
    void RecalculateNormals();
};
