/*
 * Hashes a frame by feeding its values one after another into a running 64-bit number. The
 * overloads of Add break styles, passes, matrices and vectors down until single numbers reach the
 * first one, which mixes in their bytes. The order of the calls is part of the result.
 * RunInWindow's painter compares digests to skip unchanged frames while the window lacks focus.
 */
#include "engine/host/FrameDigest.h"

#include <bit>
#include <type_traits>

#include "engine/graphics/Frame.h"
#include "engine/graphics/Texture.h"

namespace {

/// FNV-1a over the values themselves, never over padding.
class Digest {
public:
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Add(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            // Floating-point numbers go in as the bits of a float, so 0 and -0 differ.
            Add(std::bit_cast<std::uint32_t>(static_cast<float>(value)));
        } else {
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                // Bytes go in from the lowest up, whatever the machine's byte order: 0x1234 gives
                // 0x34, then 0x12.
                _value = (_value ^ (static_cast<std::uint64_t>(value) >> (8 * i) & 0xFF)) * 0x100000001B3;
            }
        }
    }
    template <glm::length_t N, class T, glm::qualifier Q>
    void Add(const glm::vec<N, T, Q>& vector) {
        for (glm::length_t i = 0; i < N; ++i) Add(vector[i]);
    }
    void Add(const Mat4& matrix) {
        for (int column = 0; column < 4; ++column) Add(matrix[column]);
    }
    void Add(const Color& color) { Add(Vec4(color.r, color.g, color.b, color.a)); }
    void Add(Color32 color) { Add(std::uint32_t{color.r} << 24 | color.g << 16 | color.b << 8 | color.a); }

    void Add(const DrawStyle& style) {
        // The address stands for the texture's identity, so digests compare only within one run.
        // The version tells when the same texture has new content.
        Add(reinterpret_cast<std::uintptr_t>(style.texture.get()));
        Add(style.texture ? style.texture->Version() : 0);
        Add(style.blend);
        // One bit each: depthTest with crisp alone gives 8 + 1 = 9.
        Add(style.depthTest << 3 | style.fog << 2 | style.distanceField << 1 | style.crisp);
        // The flag goes in even without a clip, which sets an absent one apart from a present one.
        Add(style.clip.has_value());
        if (style.clip) Add(Vec4(style.clip->min, style.clip->max));
        Add(style.hole.has_value());
        if (style.hole) Add(Vec3(style.hole->center, style.hole->radius));
    }

    void Add(const RenderPass& pass) {
        Add(pass.toClip);
        Add(pass.clearColor.has_value());
        if (pass.clearColor) Add(*pass.clearColor);
        Add(pass.clearDepth << 1 | pass.backdrop);
        Add(pass.fogColor);
        Add(pass.fogPlane);
        const TriangleList& triangles = pass.triangles;
        // The count marks where the vertices end and other values begin.
        Add(triangles.Vertices().size());
        for (const Vertex& vertex : triangles.Vertices()) {
            Add(vertex.position);
            Add(vertex.uv);
            Add(vertex.color);
            Add(std::uint32_t{vertex.edge} << 16 | vertex.softness << 8 | vertex.layer);
        }
        Add(triangles.Indices().size());
        for (const std::uint32_t index : triangles.Indices()) Add(index);
        for (const TriangleList::Batch& batch : triangles.Batches()) {
            Add(batch.firstIndex);
            Add(batch.style);
        }
    }

    std::uint64_t Value() const { return _value; }

private:
    // From a start of 0, leading zero bytes would leave the value at 0.
    std::uint64_t _value = 0xCBF29CE484222325;
};

}  // namespace

std::uint64_t DigestOf(const Frame& frame) {
    Digest digest;
    digest.Add(frame.Size());
    digest.Add(frame.PassCount());
    for (std::size_t i = 0; i < frame.PassCount(); ++i) digest.Add(frame.Pass(i));
    digest.Add(frame.Overlay());
    return digest.Value();
}
