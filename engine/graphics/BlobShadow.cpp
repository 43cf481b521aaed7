/*
 * Draws a soft dark oval under an object as one textured quad. Submit works out the ground height,
 * then strength and size from the distance to it, and leaves early when nothing would show. All
 * quads use the texture of ShadowPicture, tinted by their vertex colours.
 */
#include "engine/graphics/BlobShadow.h"

#include <limits>

#include "engine/World.h"
#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/View.h"

namespace {

/// Clear of the ground and of what is painted on it.
constexpr float Lift = 0.025f;
/// Before all else that is see-through, so that all shadows share one draw.
constexpr DrawOrder First{.layer = std::numeric_limits<int>::min()};

struct ShadowPicture {
    static constexpr int Size = 64;
    static constexpr float SolidRadius = 0.55f;

    static Bitmap Paint() {
        Bitmap blob(Size, Size);
        for (int i = 0; i < Size * Size; ++i) {
            // Distance of the pixel's middle from the picture's centre, 1 at the edge: pixel 0
            // lies at -0.984 on both axes, so 1.39 away and fully clear. The quad's corners
            // therefore never show.
            const float fromCenter = glm::length((Vec2(i % Size, i / Size) + 0.5f) * (2.0f / Size) - 1.0f);
            blob.pixels[i] = Color::White.WithAlpha(1 - glm::smoothstep(SolidRadius, 1.0f, fromCenter));
        }
        return blob;
    }

    ShadowPicture() { texture->mipmaps = false; }

    std::shared_ptr<Texture> texture = std::make_shared<Texture>(Size, Size, Paint);
};

}  // namespace

void BlobShadow::Submit(DrawQueue& queue) {
    const Vec3 position = Object().Position();
    const float ground = groundHeight.value_or(position.y);
    // With a fadeHeight of 12, an object 3 above the ground gets 0.75, and its shadow 0.875 of its
    // size. Without a groundHeight the distance is 0 and the strength full.
    const float strength = 1 - InverseLerp(0, fadeHeight, std::abs(position.y - ground));
    const Vec3 scale = glm::abs(Object().WorldScale()) * Lerp(0.5f, 1, strength);
    const Vec2 reach = radius * Vec2(scale.x, scale.z);
    const Vec3 center(position.x, ground + Lift, position.z);
    // The longer reach on both axes, so that the box holds the oval however it is turned.
    const float span = 2 * std::max(reach.x, reach.y);
    if (strength <= 0 || !queue.GetView().Sees(Bounds::FromCenter(center, {span, 0, span}))) return;

    const Vec3 heading = Object().Forward();
    const Quat turn = LookRotation({heading.x, 0, heading.z});
    const auto corner = [&](Vec2 uv) {
        const Vec2 offset = (uv * 2.0f - 1.0f) * reach;
        return Vertex{center + turn * Vec3(offset.x, 0, offset.y), uv, color.WithAlpha(color.a * strength)};
    };
    TriangleList& list = queue.Add(First);
    list.SetStyle({.texture = World::Use<ShadowPicture>().texture, .depthTest = true, .fog = true});
    list.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

BlobShadow& AddBlobShadow(SceneObject& object, float radius) {
    BlobShadow& shadow = object.AddComponent<BlobShadow>();
    shadow.radius = Vec2(radius);
    return shadow;
}
