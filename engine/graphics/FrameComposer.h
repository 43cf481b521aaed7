#pragma once

#include <vector>

#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/Shading.h"

class Drawable;

/// Turns what stands in the scene into a Frame. It needs no graphics device.
class FrameComposer {
public:
    /// The cameras in the order given, then the overlay. The frame is valid until the next call.
    Frame& ComposeScreen(const std::vector<Ref<Camera>>& cameras);
    /// One camera alone, at the size of its own picture.
    const Frame& ComposeCamera(const Camera& camera);

    /// Between frames: lets go of the memory that the queue and the frame keep for the frames to come.
    void LetGoOfScratch() {
        _queue.LetGoOfLists();
        _frame = {};
    }
    std::size_t ScratchBytes() const { return _queue.KeptBytes() + _frame.KeptBytes(); }

private:
    void Begin(Vec2 size, const Camera* lowest);
    void Survey();
    void AddCamera(const Camera& camera);
    void AddSky();
    void AddOverlay();
    RenderPass& AddWorldPass(const View& view);
    void Submit(Drawable& drawable);

    std::vector<Ref<Drawable>> _drawables;
    Shading _shading;
    Fog _fog;
    SkyGradient _sky;
    DrawQueue _queue;
    Frame _frame;
    std::vector<RenderPass*> _opaquePasses;  ///< Each camera's so far, in the frame.
};
