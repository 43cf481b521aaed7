#pragma once

#include <vector>

#include "engine/graphics/Material.h"

struct Mesh;
class DrawQueue;

/// Places, lights and culls a mesh's triangles into a list.
///
/// This is done here and not in a shader because a software rasteriser sets triangles up on one core and pays dearly
/// for each draw call: this way it gets only the triangles that show, and all of them at once.
class MeshPainter {
public:
    /// Its scratch memory serves one thread: a painter for each, or one alone.
    void Paint(const Mesh& mesh, const Mat4& toWorld, const Surface& surface, const DrawQueue& queue,
               TriangleList& list);

private:
    struct Projected {
        Vec3 point;             ///< Clip-space x, y and w.
        std::uint32_t outside;  ///< One bit for each side of the view that it lies beyond.
    };

    void Project(const Mesh& mesh, const Mat4& toClip);
    /// Keeps the triangles that may show, and marks the vertices that they use.
    void Choose(const Mesh& mesh, bool mirrored, bool doubleSided);

    std::vector<Projected> _projected;
    std::vector<std::uint32_t>
        _indexInList;                  ///< For each vertex of the mesh; NotListed for one that no kept triangle uses.
    std::vector<std::uint32_t> _kept;  ///< The mesh's indices of the kept triangles.
};
