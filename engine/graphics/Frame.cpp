/*
 * Keeps a pool of passes whose triangle lists are emptied in place for the next frame. Those below
 * _passCount belong to the present frame; the rest wait for reuse, and KeptBytes counts them too.
 */
#include "engine/graphics/Frame.h"

void Frame::Begin(Vec2 size) {
    _size = size;
    for (RenderPass& pass : _passes) pass.triangles.Clear();
    _passCount = 0;
    _overlay.triangles.Clear();
}

std::size_t Frame::KeptBytes() const {
    std::size_t bytes = _overlay.triangles.KeptBytes();
    for (const RenderPass& pass : _passes) bytes += pass.triangles.KeptBytes();
    return bytes;
}

RenderPass& Frame::AddPass(const Mat4& toClip) {
    // Growing a deque at its end leaves references to earlier passes valid, so callers may hold
    // them while adding more.
    if (_passCount == _passes.size()) _passes.emplace_back();
    RenderPass& pass = _passes[_passCount++];
    pass.hidden.clear();
    // The two lists travel through the temporary to keep their storage, while the other fields
    // fall back to their defaults.
    pass = {.toClip = toClip, .hidden = std::move(pass.hidden), .triangles = std::move(pass.triangles)};
    return pass;
}

FrameStatistics Frame::Statistics() const {
    FrameStatistics statistics;
    const auto count = [&statistics](const TriangleList& list) {
        statistics.triangles += static_cast<int>(list.Indices().size() / 3);
        for (std::size_t i = 0; i < list.Batches().size(); ++i) statistics.drawCalls += list.IndexCount(i) > 0;
    };
    for (std::size_t i = 0; i < _passCount; ++i) count(_passes[i].triangles);
    count(_overlay.triangles);
    return statistics;
}
