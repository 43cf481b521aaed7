/*
 * Cuts meshes by planes and builds convex outlines. AppendClipped first sorts out the planes that
 * matter, then takes each triangle through Cut plane by plane and hands what is left to AddFan.
 * ConvexHull stands apart and works on bare points.
 */
#include "engine/ui/Clipping.h"

#include <algorithm>
#include <tuple>

namespace detail {
namespace {

// The new vertex starts as a copy of `from`, so whatever is not blended here, such as the page, is
// taken from that end. Adding 0.5 before the cast rounds a channel to the nearest whole: 200 to
// 100 at a share of 0.25 gives 175.5, stored as 175.
UIVertex Between(const UIVertex& from, const UIVertex& to, float share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + (b - a) * share + 0.5f);
    };
    UIVertex vertex = from;
    vertex.position = glm::mix(from.position, to.position, share);
    vertex.uv = glm::mix(from.uv, to.uv, share);
    vertex.color = {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g),
                    channel(from.color.b, to.color.b), channel(from.color.a, to.color.a)};
    return vertex;
}

// Walks the edges, the last one back to the first corner. An empty polygon stays empty.
void Cut(const std::vector<UIVertex>& polygon, const ClipPlane& plane, std::vector<UIVertex>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UIVertex& from = polygon[i];
        const UIVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDistance = plane.Distance(from.position);
        const float toDistance = plane.Distance(to.position);
        if (fromDistance >= 0) kept.push_back(from);
        // The product is negative just when the ends lie strictly on opposite sides, so a corner
        // on the plane is kept once and gets no twin. Distances of 3 and -1 put the new corner at
        // 3 / 4 of the way.
        if (fromDistance * toDistance < 0)
            kept.push_back(Between(from, to, fromDistance / (fromDistance - toDistance)));
    }
}

// A fan from the first corner works because a triangle cut by planes stays convex: five corners
// give three triangles. Fewer than three enclose nothing and are dropped.
void AddFan(const std::vector<UIVertex>& polygon, UIMesh& out) {
    if (polygon.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 2; i < polygon.size(); ++i) out.AddTriangle(first, first + i - 1, first + i);
}

// Points in one line do not count as a turn, so ConvexHull drops the middle ones and duplicates.
bool TurnsLeft(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0; }

}  // namespace

// `out` must be another mesh than `mesh`, which is still read while triangles are added.
void AppendClipped(const UIMesh& mesh, std::span<const ClipPlane> planes, UIMesh& out) {
    std::vector<ClipPlane> crossing;
    for (const ClipPlane& plane : planes) {
        const auto isOutside = [&](const UIVertex& vertex) { return plane.Distance(vertex.position) < 0; };
        const std::size_t outside = std::ranges::count_if(mesh.vertices, isOutside);
        // One plane with every vertex outside is enough to leave nothing.
        if (outside == mesh.vertices.size()) return;
        if (outside > 0) crossing.push_back(plane);
    }
    if (crossing.empty()) {
        out.Append(mesh);
        return;
    }

    std::vector<UIVertex> polygon;
    std::vector<UIVertex> kept;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        polygon.clear();
        for (std::size_t corner = 0; corner < 3; ++corner) polygon.push_back(mesh.vertices[mesh.indices[i + corner]]);
        for (const ClipPlane& plane : crossing) {
            Cut(polygon, plane, kept);
            polygon.swap(kept);
        }
        AddFan(polygon, out);
    }
}

// Builds the lower chain from left to right, then the upper one over the reversed points. The
// corners of a unit square come out as (0,0), (1,0), (1,1), (0,1).
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    if (points.size() < 3) return {};
    std::ranges::sort(points, {}, [](Vec2 point) { return std::tuple(point.x, point.y); });

    std::vector<Vec2> hull;
    for (int half = 0; half < 2; ++half) {
        // Keeps the second half from popping points that the first has settled.
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && !TurnsLeft(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();  // The other half starts with it.
        std::ranges::reverse(points);
    }
    return hull;
}

}  // namespace detail
