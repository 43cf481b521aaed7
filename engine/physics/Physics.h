#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

class Collider;

/// One bit for each layer.
using LayerMask = std::uint32_t;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The settings of the physical world, and questions about what is where. The settings outlive a scene.
///
/// The questions find triggers as well as solids. They see each collider where it stood at the first question of this
/// frame or physics step, or when it was enabled after that.
class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr LayerMask kAllLayers = ~LayerMask{0};

    static constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << (layer & (kLayerCount - 1)); }

    static Vec3 Gravity();
    static void SetGravity(const Vec3& gravity);

    /// At first every layer meets every other. The table is symmetric, and holds for triggers too.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool LayersCollide(int layerA, int layerB);

    /// The first collider along a ray, leaving out any solid form that the ray starts inside.
    static std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         LayerMask layers = kAllLayers);

    /// The colliders that reach into a volume, in the order in which they were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers = kAllLayers);
    static std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& size, LayerMask layers = kAllLayers);
};
