/*
 * Answers the static physics calls through the current Simulation, which holds the gravity, the
 * layer table and the colliders. The questions are first turned into a segment or a centred form
 * for the collider set to test.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"

using detail::Geometry;
using detail::Simulation;

namespace {

constexpr float kLongestRay = 10'000;

}  // namespace

Vec3 Physics::Gravity() { return Simulation::Current().gravity; }

void Physics::SetGravity(const Vec3& gravity) { Simulation::Current().gravity = gravity; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    auto& ignored = Simulation::Current().ignoredLayers;
    // Both rows are written, so LayersCollide need read only one of them.
    for (const auto& [layer, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
        LayerMask& row = ignored.at(layer);
        row = ignore ? row | MaskOf(other) : row & ~MaskOf(other);
    }
}

bool Physics::LayersCollide(int layerA, int layerB) {
    return !(Simulation::Current().ignoredLayers.at(layerA) & MaskOf(layerB));
}

std::optional<RayHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers) {
    const float length = glm::length(direction);
    // Negating the whole test turns away NaN as well as zero and negative values.
    if (!(length > 0 && maxDistance > 0)) return std::nullopt;
    // The direction may have any length: (0, 0, 2) with a distance of 5 is scaled by 2.5. The cap
    // keeps the end finite when the distance is infinite.
    const Vec3 end = origin + direction * (std::min(maxDistance, kLongestRay) / length);
    return Simulation::Current().Colliders().CastRay(origin, end, layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    // A form's size is its full extents, hence the doubled radius.
    return Simulation::Current().Colliders().Overlap({Geometry::Kind::Sphere, Vec3(2 * radius)}, center, layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Vec3& center, const Vec3& size, LayerMask layers) {
    return Simulation::Current().Colliders().Overlap({Geometry::Kind::Box, size}, center, layers);
}
