/*
 * Paints small pictures into frames and compares the digests of what was recorded. A Picture holds
 * the values that a test may vary, Paint turns them into a world pass and an overlay, and the
 * digest is taken from the finished frame. Equal digests are expected from a fresh and a reused
 * frame, and a different one once the pixels of a texture have been edited.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Frame.h"
#include "engine/graphics/Texture.h"
#include "engine/host/FrameDigest.h"

namespace {

/// A world pass of one textured quad and an overlay of one plain triangle.
struct Picture {
    // Each Picture makes its own texture, so two default pictures are equal in their values but do
    // not share a texture object. A copy of a Picture does share it.
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(2, 2);
    Vec3 corner{0, 0, 1};
    Color32 color{200, 100, 50, 255};
    Color clear{0.2f, 0.4f, 0.6f, 1};
    std::optional<ClipBox> clip;
    Vec2 size{540, 960};

    void Paint(Frame& frame) const {
        frame.Begin(size);
        RenderPass& world = frame.AddPass(Mat4(1));
        world.clearColor = clear;
        world.triangles.SetStyle({.texture = texture, .blend = Blend::Opaque, .depthTest = true});
        // The colour is the same in the quad and in the overlay, so changing it alters the
        // vertices of both passes.
        const auto at = [&](Vec3 position, Vec2 uv) { return Vertex{.position = position, .uv = uv, .color = color}; };
        world.triangles.AddQuad(at(corner, {0, 0}), at({1, 0, 1}, {1, 0}), at({1, 1, 1}, {1, 1}),
                                at({0, 1, 1}, {0, 1}));
        // With no clip set this style carries an empty optional, which is the unclipped case.
        frame.Overlay().triangles.SetStyle({.clip = clip});
        // The three vertices coincide and the triangle covers no area, but its vertices, indices
        // and style are still recorded in the frame.
        frame.Overlay().triangles.Add(std::vector<Vertex>(3, Vertex{.color = color}),
                                      std::vector<std::uint32_t>{0, 1, 2});
    }
};

// Starts from a new Frame, so nothing painted earlier can play a part; the inner call takes the
// overload for a Frame.
std::uint64_t DigestOf(const Picture& picture) {
    Frame frame;
    picture.Paint(frame);
    return DigestOf(frame);
}

TEST(FrameDigest, AFrameThatShowsTheSameGivesTheSameDigest) {
    const Picture picture;
    Frame reused;
    picture.Paint(reused);
    picture.Paint(reused);  // Begin keeps the memory of the last frame, which must not count.
    EXPECT_EQ(DigestOf(reused), DigestOf(picture));
}

TEST(FrameDigest, AnythingThatWouldBePaintedDifferentlyChangesIt) {
    const Picture kept;  // Keeps its texture, whose place another could take.
    const std::uint64_t original = DigestOf(kept);
    const std::vector<std::pair<std::string, std::function<void(Picture&)>>> changes = {
        {"a corner moves a hair", [](Picture& it) { it.corner.x += 1e-4f; }},
        {"a colour", [](Picture& it) { it.color.g += 1; }},
        {"the clear colour", [](Picture& it) { it.clear.b = 0.7f; }},
        {"a clip box", [](Picture& it) { it.clip = ClipBox{{0, 0}, {10, 10}}; }},
        {"the size", [](Picture& it) { it.size.y = 961; }},
        {"another texture", [](Picture& it) { it.texture = std::make_shared<Texture>(2, 2); }},
    };
    for (const auto& [change, make] : changes) {
        Picture picture;
        make(picture);
        EXPECT_NE(DigestOf(picture), original) << change;
    }

    Picture repainted;
    const std::uint64_t before = DigestOf(repainted);
    // The texture stays the same object with the same size and one pixel changes, so its identity
    // alone is not enough for the digest.
    repainted.texture->EditPixels().At(1, 1) = Color32(0, 0, 0, 255);
    EXPECT_NE(DigestOf(repainted), before) << "the texture's pixels";
}

}  // namespace
