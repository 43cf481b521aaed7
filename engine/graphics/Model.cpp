/*
 * Turns shape calls into small meshes and joins them into one. Round shapes become rings of points
 * that AddSkin spans with quads, outlines are cut up by Triangulate, and other faces go through
 * AddFace, which gives each one vertices of its own. AddShape colours the result and stores it as
 * a piece for the caller to place; Build then appends the pieces in the order they were added.
 * Corners run clockwise seen from the front, so that cross(b - a, c - a) points out of a face.
 */
#include "engine/graphics/Model.h"

#include <cstring>
#include <functional>
#include <numeric>
#include <unordered_map>

#include "engine/World.h"

namespace {

using Ring = std::vector<Vec3>;

/// The meshes that BuildShared handed out, by a digest of their contents.
struct SharedMeshes {
    // Weak, so that the table keeps no mesh alive. An ended entry is erased when its digest is
    // next looked up.
    std::unordered_multimap<std::size_t, std::weak_ptr<Mesh>> byDigest;
};

template <class T>
void Digest(std::size_t& digest, const std::vector<T>& channel) {
    const std::string_view bytes(reinterpret_cast<const char*>(channel.data()), channel.size() * sizeof(T));
    digest = digest * 31 + std::hash<std::string_view>{}(bytes);
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // memcmp may not be given the null pointer that an empty vector can return.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Different meshes may share a digest, which only narrows the search; SameMesh decides. Both must
// cover the same channels: with one left out of SameMesh, meshes that differ in it would pass for
// one.
std::size_t DigestOf(const Mesh& mesh) {
    std::size_t digest = 0;
    Digest(digest, mesh.vertices);
    Digest(digest, mesh.normals);
    Digest(digest, mesh.tangents);
    Digest(digest, mesh.colors);
    Digest(digest, mesh.uv);
    Digest(digest, mesh.uv2);
    Digest(digest, mesh.uv3);
    Digest(digest, mesh.triangles);
    return digest;
}

/// Byte for byte, so that equal meshes are the ones that draw alike.
bool SameMesh(const Mesh& a, const Mesh& b) {
    return SameBytes(a.vertices, b.vertices) && SameBytes(a.normals, b.normals) && SameBytes(a.tangents, b.tangents) &&
           SameBytes(a.colors, b.colors) && SameBytes(a.uv, b.uv) && SameBytes(a.uv2, b.uv2) &&
           SameBytes(a.uv3, b.uv3) && SameBytes(a.triangles, b.triangles);
}

struct Corner {
    Vec3 position;
    Vec2 uv;
};

Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float Fraction(std::size_t part, std::size_t whole) { return static_cast<float>(part) / static_cast<float>(whole); }

/// Adds a convex face with corners of its own. Corners that coincide, as at the tip of a cone, count once.
void AddFace(Mesh& mesh, const std::vector<Corner>& corners) {
    constexpr float SamePlace = 1e-5f;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Of two neighbours that coincide the later one stays, and the last corner is compared
        // with the first. This drops the repeated end of a full ring and makes a triangle of a
        // quad at a cone's tip.
        if (glm::distance(corners[i].position, corners[(i + 1) % corners.size()].position) < SamePlace) continue;
        mesh.vertices.push_back(corners[i].position);
        mesh.uv.push_back(corners[i].uv);
    }
    // Fewer than three corners make no face, so its vertices are taken back. A cone's top cap, a
    // ring of radius 0, vanishes this way.
    if (mesh.vertices.size() < first + 3) {
        mesh.vertices.resize(first);
        mesh.uv.resize(first);
    }
    // A fan from the first corner, which is right only for a convex face: four corners give 0, 1,
    // 2 and 0, 2, 3.
    for (std::uint32_t i = first + 2; i < mesh.vertices.size(); ++i) {
        mesh.triangles.insert(mesh.triangles.end(), {first, i - 1, i});
    }
}

/// A face of four corners shows a whole texture, with its first corner at the bottom left.
void AddPolygon(Mesh& mesh, const Ring& ring) {
    const Vec2 quadUv[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::vector<Corner> corners;
    for (const Vec3& position : ring) corners.push_back({position, quadUv[corners.size() % 4]});
    AddFace(mesh, corners);
}

/// Adds a face of a convex solid that surrounds the origin, whichever way round its corners are listed.
void AddOutwardPolygon(Mesh& mesh, Ring ring) {
    // ring[0] points away from the origin, which lies inside the solid, so a normal that opposes
    // it shows that the corners run the wrong way round.
    if (glm::dot(glm::cross(ring[1] - ring[0], ring[2] - ring[0]), ring[0]) < 0) std::ranges::reverse(ring);
    AddPolygon(mesh, ring);
}

/// Joins each ring to the next with quads.
void AddSkin(Mesh& mesh, const std::vector<Ring>& rings) {
    // All rings need equally many points, since one side number indexes two neighbouring rings.
    const auto corner = [&](std::size_t ring, std::size_t side) {
        return Corner{rings[ring][side], {Fraction(side, rings[ring].size() - 1), Fraction(ring, rings.size() - 1)}};
    };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::size_t s = 0; s + 1 < rings[r].size(); ++s) {
            // With rings from LevelRing this looks outwards if they are listed from the bottom up;
            // listed downwards, they give a skin that looks inwards.
            AddFace(mesh, {corner(r, s), corner(r + 1, s), corner(r + 1, s + 1), corner(r, s + 1)});
        }
    }
}

/// A level ring from +x towards +z. It has one more point than sides, so a full one ends where it began.
Ring LevelRing(float radius, float y, int sides, float degrees = 360) {
    Ring ring;
    // Four sides over 360 degrees give points at 0, 90, 180, 270 and 360. The repeated one lets
    // AddSkin close the seam with u ending at 1.
    for (int side = 0; side <= sides; ++side) {
        const Vec2 point = radius * OnCircle(degrees * Fraction(side, sides));
        ring.emplace_back(point.x, y, point.y);
    }
    return ring;
}

Ring Reversed(Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

void AddArc(std::vector<Vec2>& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
        profile.push_back(center + radius * OnCircle(glm::mix(fromDegrees, toDegrees, Fraction(step, steps))));
    }
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

void MakeClockwise(std::vector<Vec2>& outline) {
    // The shoelace sum, twice the signed area. With y up it is positive for a counter-clockwise
    // outline: 2 for a unit square.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area > 0) std::ranges::reverse(outline);
}

/// Cuts a clockwise outline into triangles by clipping ears.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    // The tip b is an ear if the outline turns clockwise or runs straight there and no other
    // remaining point lies in or on the triangle. Points that coincide with its corners do not
    // block it.
    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        return Cross(b - a, c - b) <= 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   if (p == a || p == b || p == c) return false;
                   return Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 && Cross(a - c, p - c) <= 0;
               });
    };
    // Each cut starts the search again, since it may make ears of corners passed over before. A
    // square gives 0, 1, 2 and then 0, 2, 3. If a whole round finds no ear, the loop ends and the
    // rest stays unfilled.
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        const std::size_t tip = (i + 1) % left.size();
        const std::uint32_t a = left[i], b = left[tip], c = left[(i + 2) % left.size()];
        if (isEar(outline[a], outline[b], outline[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

/// Fills a clockwise outline at depth z. The face looks towards -z, or towards +z when it is a back.
void AddFilled(Mesh& mesh, const std::vector<Vec2>& outline, float z, bool back) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& point : outline) {
        mesh.vertices.emplace_back(point, z);
        mesh.uv.push_back(point);
    }
    std::vector<std::uint32_t> triangles = Triangulate(outline);
    // Reversing the whole list turns a, b, c into c, b, a, which flips each triangle.
    if (back) std::ranges::reverse(triangles);
    for (const std::uint32_t index : triangles) mesh.triangles.push_back(first + index);
}

Mesh BoxShape(Vec3 half, float bevel) {
    // Each corner of the box becomes three points, one on each face that meets there.
    const auto point = [&](Vec3 signs, int face) {
        // With half = (1, 1, 1) and a bevel of 0.1, the point on face 0 is (1, 0.9, 0.9) before
        // the signs.
        Vec3 extent = half - bevel;
        extent[face] = half[face];
        return signs * extent;
    };
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const auto signs = [&](float alongAxis, float alongU, float alongV) {
            Vec3 result;
            result[axis] = alongAxis;
            result[u] = alongU;
            result[v] = alongV;
            return result;
        };
        for (const float s : {-1.0f, 1.0f}) {
            AddOutwardPolygon(mesh, {point(signs(s, -1, -1), axis), point(signs(s, -1, 1), axis),
                                     point(signs(s, 1, 1), axis), point(signs(s, 1, -1), axis)});
            if (bevel <= 0) continue;
            // Each strip joins a face to one on the next axis. Three axes with four pairs of signs
            // make the box's 12 edges, each bevelled once.
            for (const float t : {-1.0f, 1.0f}) {
                AddOutwardPolygon(mesh, {point(signs(s, t, -1), axis), point(signs(s, t, 1), axis),
                                         point(signs(s, t, 1), u), point(signs(s, t, -1), u)});
            }
        }
    }
    for (int corner = 0; bevel > 0 && corner < 8; ++corner) {
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        AddOutwardPolygon(mesh, {point(signs, 0), point(signs, 1), point(signs, 2)});
    }
    return mesh;
}

}  // namespace

ModelPiece& Model::Box(Vec3 size, Color color, float bevel) {
    // Half of the smallest side would leave some faces no width; 0.49 leaves them 2 percent of
    // that side.
    const float largestBevel = 0.49f * std::min({size.x, size.y, size.z});
    return AddShape(BoxShape(size / 2.0f, std::min(bevel, largestBevel)), color);
}

ModelPiece& Model::Sphere(float radius, Color color, int sides) {
    std::vector<Vec2> profile;
    // Ten sides give 6 bands: two of 10 triangles at the poles and four of 20 between, 100 in all.
    AddArc(profile, {0, 0}, radius, -90, 90, std::max(2, sides / 2 + 1));
    return Lathe(profile, color, sides);
}

ModelPiece& Model::Dome(float radius, Color color, int sides) {
    // Starting at the centre of the flat side makes the first band of the skin close the bottom.
    std::vector<Vec2> profile{{0, 0}};
    AddArc(profile, {0, 0}, radius, 0, 90, std::max(2, sides / 3));
    return Lathe(profile, color, sides);
}

ModelPiece& Model::Capsule(float radius, float height, Color color, int sides) {
    // Height 2 and radius 0.5 put the caps' centres at y = -0.5 and 0.5. A height below twice the
    // radius gives 0 and so a sphere: the two middle rings coincide, and AddFace drops the band
    // between them.
    const float half = std::max(0.0f, height / 2 - radius);
    const int steps = std::max(2, sides / 4);
    std::vector<Vec2> profile;
    AddArc(profile, {0, -half}, radius, -90, 0, steps);
    AddArc(profile, {0, half}, radius, 0, 90, steps);
    return Lathe(profile, color, sides);
}

ModelPiece& Model::Cylinder(float radius, float height, Color color, int sides) {
    return CutCone(radius, radius, height, color, sides);
}

ModelPiece& Model::Cone(float radius, float height, Color color, int sides) {
    return CutCone(radius, 0, height, color, sides);
}

ModelPiece& Model::CutCone(float bottomRadius, float topRadius, float height, Color color, int sides) {
    const Ring bottom = LevelRing(bottomRadius, -height / 2, sides), top = LevelRing(topRadius, height / 2, sides);
    Mesh mesh;
    AddSkin(mesh, {bottom, top});
    // A ring from LevelRing faces down as it is listed, which suits the bottom; the top must be
    // reversed to face up.
    AddPolygon(mesh, bottom);
    AddPolygon(mesh, Reversed(top));
    return AddShape(std::move(mesh), color);
}

ModelPiece& Model::Torus(float radius, float tubeRadius, Color color, int sides, int tubeSides, float degrees) {
    std::vector<Vec2> profile;
    AddArc(profile, {radius, 0}, tubeRadius, 0, 360, tubeSides);
    return Lathe(profile, color, sides, degrees);
}

ModelPiece& Model::Lathe(const std::vector<Vec2>& profile, Color color, int sides, float degrees) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(LevelRing(point.x, point.y, sides, degrees));
    Mesh mesh;
    AddSkin(mesh, rings);
    return AddShape(std::move(mesh), color);
}

ModelPiece& Model::Extrude(std::vector<Vec2> outline, float depth, Color color) {
    MakeClockwise(outline);
    const float z = depth / 2;
    Mesh mesh;
    AddFilled(mesh, outline, -z, false);
    AddFilled(mesh, outline, z, true);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        AddPolygon(mesh, {{a, -z}, {a, z}, {b, z}, {b, -z}});
    }
    return AddShape(std::move(mesh), color);
}

ModelPiece& Model::Tube(const std::vector<Joint>& spine, Color color, int sides) {
    // Each ring is turned from the one before by the least angle, so the tube never twists.
    std::vector<Ring> rings;
    Quat frame(1, 0, 0, 0);
    for (std::size_t i = 0; i < spine.size(); ++i) {
        // From the joint before to the joint after, so that a ring tilts between the two segments
        // that meet in it. At an end the joint itself stands in for the missing neighbour.
        const Vec3 along = spine[std::min(i + 1, spine.size() - 1)].position - spine[i > 0 ? i - 1 : 0].position;
        // Neighbours in the same place give no direction to turn to, so the ring keeps the frame
        // of the one before.
        if (along != Vec3(0)) {
            frame = glm::normalize(FromToRotation(frame * Axis::Up, along) * frame);
        }
        rings.push_back(LevelRing(spine[i].radius, 0, sides));
        for (Vec3& point : rings.back()) point = spine[i].position + frame * point;
    }
    Mesh mesh;
    if (rings.size() >= 2) {
        AddSkin(mesh, rings);
        AddPolygon(mesh, rings.front());
        AddPolygon(mesh, Reversed(rings.back()));
    }
    return AddShape(std::move(mesh), color);
}

ModelPiece& Model::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    return Tube({{from, radius}, {to, radius}}, color, sides);
}

ModelPiece& Model::Plane(Vec2 size, Color color) {
    const Vec2 half = size / 2.0f;
    return Face({{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}}, color);
}

ModelPiece& Model::Disc(float radius, Color color, int sides) {
    return Face(Reversed(LevelRing(radius, 0, sides)), color);
}

ModelPiece& Model::Quad(Vec2 size, Color color) {
    const Vec2 half = size / 2.0f;
    return Face({{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}, color);
}

ModelPiece& Model::Cutout(std::vector<Vec2> outline, Color color) {
    MakeClockwise(outline);
    Mesh mesh;
    AddFilled(mesh, outline, 0, false);
    return AddShape(std::move(mesh), color);
}

ModelPiece& Model::Face(const std::vector<Vec3>& corners, Color color) {
    Mesh mesh;
    AddPolygon(mesh, corners);
    return AddShape(std::move(mesh), color);
}

// Build returns a mesh that nobody else holds, so it can be moved from. Later changes to the
// nested model do not reach this copy.
ModelPiece& Model::Add(const Model& model) { return _pieces.emplace_back(std::move(*model.Build())); }

ModelPiece& Model::AddShape(Mesh shape, Color color) {
    shape.colors.assign(shape.vertices.size(), color);
    shape.RecalculateNormals();
    // Adding at the end of a deque leaves references to its elements valid, so a caller may go on
    // working on an earlier piece.
    return _pieces.emplace_back(std::move(shape));
}

std::shared_ptr<Mesh> Model::Build() const {
    auto mesh = std::make_shared<Mesh>();
    // Exactly the room that the pieces take, since a scene holds hundreds of these and a growing vector doubles.
    for (const ModelPiece& piece : _pieces) piece.ReserveIn(*mesh);
    // Only after every piece has reserved its room, as ReserveIn counts from the capacity and not
    // from the size.
    for (const ModelPiece& piece : _pieces) piece.AppendTo(*mesh);
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Model::BuildShared() const {
    std::shared_ptr<Mesh> mesh = Build();
    auto& known = World::Use<SharedMeshes>().byDigest;
    const std::size_t digest = DigestOf(*mesh);
    // erase returns the next entry and leaves `end` valid, so ended entries can go during the
    // walk.
    for (auto [at, end] = known.equal_range(digest); at != end;) {
        if (std::shared_ptr<Mesh> same = at->second.lock()) {
            if (SameMesh(*same, *mesh)) return same;
            ++at;
        } else {
            at = known.erase(at);
        }
    }
    known.emplace(digest, mesh);
    return mesh;
}

std::vector<Vec2> Model::StarOutline(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts at the top and goes clockwise. Five points make steps of 36 degrees: outer at 90,
        // inner at 54, outer at 18.
        outline.push_back((i % 2 == 0 ? outerRadius : innerRadius) * OnCircle(90 - 180 * Fraction(i, points)));
    }
    return outline;
}
