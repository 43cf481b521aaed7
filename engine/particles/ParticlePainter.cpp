/*
 * Turns particles into coloured triangles, one Paint call each, and keeps nothing between calls.
 * Paint works out colour and radius from the particle's age, then orients the shape by the view,
 * by the particle's own rotation or by its motion. Flat shapes are described by a Patch, which
 * maps points between -1 and 1 into the world; chunks build their faces directly from three axes.
 */
#include "engine/particles/ParticlePainter.h"

#include <array>

#include "engine/graphics/View.h"

namespace {

constexpr std::uint32_t DiscCorners = 8;
constexpr std::uint32_t StarCorners = 10;
constexpr float StarWaist = 0.45f;
constexpr std::uint32_t RingCorners = 20;
constexpr float RingHole = 0.85f;
constexpr float ConfettiWidth = 0.55f;
constexpr float DarkestShade = 0.65f;

// Runs from 0 at birth to 1 at death: with 0.5 of 2 seconds remaining it is 0.75. The starting
// lifetime must not be 0; ParticleSystem::Spawn keeps only particles with time left.
float AgeOf(const Particle& particle) { return 1 - particle.remainingLifetime / particle.startLifetime; }

/// A flat patch in the world: its middle, and the ways from there to its right and top edges.
struct Patch {
    Vec3 center, right, up;

    Vertex At(Vec2 point, Color32 color) const {
        // The same point also gives the texture coordinates, moved from -1..1 to 0..1: (-1, 1)
        // becomes (0, 1).
        return {center + right * point.x + up * point.y, point * 0.5f + 0.5f, color};
    }
};

// Starts at the top and goes towards the right: of 8 corners, 0 is (0, 1) and 2 is (1, 0).
Vec2 Corner(std::uint32_t index, std::uint32_t count) {
    const float angle = 2 * Pi * static_cast<float>(index) / static_cast<float>(count);
    return {std::sin(angle), std::cos(angle)};
}

void PaintQuad(TriangleList& list, const Patch& patch, Color32 color) {
    list.AddQuad(patch.At({-1, -1}, color), patch.At({-1, 1}, color), patch.At({1, 1}, color),
                 patch.At({1, -1}, color));
}

void PaintDiamond(TriangleList& list, const Patch& patch, Color32 color) {
    list.AddQuad(patch.At({0, -1}, color), patch.At({-1, 0}, color), patch.At({0, 1}, color), patch.At({1, 0}, color));
}

/// Every other corner is pulled in to `waist`.
void PaintFan(TriangleList& list, const Patch& patch, std::uint32_t corners, Color32 inner, Color32 rim,
              float waist = 1) {
    const std::uint32_t middle = list.AddVertex(patch.At({0, 0}, inner));
    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        list.AddVertex(patch.At(Corner(corner, corners) * (corner % 2 == 0 ? 1 : waist), rim));
        // The rim follows the middle vertex in order, so a triangle may name a vertex that the
        // next round adds. The remainder closes the fan: of 8 corners, the last joins `middle + 8`
        // to `middle + 1`.
        list.AddTriangle(middle, middle + 1 + corner, middle + 1 + (corner + 1) % corners);
    }
}

void PaintRing(TriangleList& list, const Patch& patch, Color32 color) {
    for (std::uint32_t corner = 0; corner < RingCorners; ++corner) {
        const Vec2 from = Corner(corner, RingCorners);
        // The last `to` is a full turn, which lands on corner 0 again and closes the ring.
        const Vec2 to = Corner(corner + 1, RingCorners);
        list.AddQuad(patch.At(from, color), patch.At(to, color), patch.At(to * RingHole, color),
                     patch.At(from * RingHole, color));
    }
}

/// The faces of an octahedron that the view sees, lit from above.
void PaintChunk(TriangleList& list, Vec3 center, const glm::mat3& axes, Vec3 sight, Color color) {
    constexpr int Faces = 8;
    for (int face = 0; face < Faces; ++face) {
        // Each bit of `face` picks the sign of one axis: face 5, binary 101, takes +0, -1 and +2.
        const auto tip = [&](int axis) { return face >> axis & 1 ? axes[axis] : -axes[axis]; };
        const Vec3 normal = Normalized(tip(0) + tip(1) + tip(2));
        // `sight` points away from the viewer, so a visible face has a normal against it.
        if (glm::dot(normal, sight) >= 0) continue;

        // Brightness follows the height of the normal: straight up gives 1, sideways 0.825 and
        // straight down 0.65.
        const Color32 shade = color.Shaded(Lerp(DarkestShade, 1, normal.y * 0.5f + 0.5f));
        const std::array<Vertex, 3> corners{
            {{center + tip(0), {}, shade}, {center + tip(1), {}, shade}, {center + tip(2), {}, shade}}};
        list.Add(corners, std::array<std::uint32_t, 3>{0, 1, 2});
    }
}

}  // namespace

// Still in the system's own units. ParticleSystem::WorldBounds uses it too, so a change here
// affects both bounds and drawing.
float ParticlePainter::SizeOf(const Particle& particle, const ParticleSettings& settings) {
    return particle.size * settings.sizeOverLife.Evaluate(AgeOf(particle));
}

void ParticlePainter::Paint(const Particle& particle, TriangleList& list) const {
    const Color color = particle.startColor.ToColor() * settings.colorOverLife.Evaluate(AgeOf(particle)) * tint;
    // Halved because a patch reaches from -1 to 1, twice its radius.
    const float radius = SizeOf(particle, settings) * unit / 2;
    if (color.a <= 0 || radius <= 0) return;

    const Vec3 center = toWorld * Vec4(particle.position, 1);
    // With perspective the direction differs for each particle. It is not normalised, as only its
    // direction counts below.
    const Vec3 sight = view.IsOrthographic() ? view.Forward() : center - view.Position();
    // The columns are the particle's own axes, each as long as the radius.
    const auto ownAxes = [&] { return glm::mat3_cast(turn * Euler(particle.rotation)) * radius; };
    const auto facing = [&] {
        // A shape that faces the view can only roll, so the other two angles have no effect on it.
        const Quat roll = AngleAxis(particle.rotation.z, view.Forward());
        return Patch{center, roll * view.Right() * radius, roll * view.Up() * radius};
    };

    switch (settings.look) {
        case ParticleLook::Disc: return PaintFan(list, facing(), DiscCorners, color, color);
        case ParticleLook::Glow: return PaintFan(list, facing(), DiscCorners, color, color.WithAlpha(0));
        case ParticleLook::Square: return PaintQuad(list, facing(), color);
        case ParticleLook::Star: return PaintFan(list, facing(), StarCorners, color, color, StarWaist);
        case ParticleLook::Ring: return PaintRing(list, facing(), color);
        case ParticleLook::Chunk: return PaintChunk(list, center, ownAxes(), sight, color);
        case ParticleLook::Streak: {
            const Vec3 along = Normalized(turn * particle.velocity) * radius;
            // Perpendicular to both motion and sight, so the sliver turns its broad side to the
            // viewer. Size 0.2 with a stretch of 4 and a unit of 1 is 0.8 long and 0.2 wide.
            const Vec3 across = Normalized(glm::cross(along, sight)) * radius;
            return PaintDiamond(list, {center, across, along * settings.stretch}, color);
        }
        case ParticleLook::Confetti: {
            const glm::mat3 axes = ownAxes();
            return PaintQuad(list, {center, axes[0] * ConfettiWidth, axes[1]}, color);
        }
        case ParticleLook::Strip: {
            const glm::mat3 axes = ownAxes();
            // Spans axes 0 and 2, which leaves axis 1 as the one it faces.
            return PaintDiamond(list, {center, axes[0], axes[2] * settings.stretch}, color);
        }
    }
}
