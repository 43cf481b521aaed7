#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Workers.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawingRoad.h"
#include "engine/graphics/EdgeSmoothing.h"
#include "engine/graphics/Frame.h"
#include "engine/graphics/gl/GlPrograms.h"
#include "engine/graphics/gl/GlTarget.h"
#include "engine/graphics/gl/GlTextures.h"

/// Paints frames with the current OpenGL ES 3 context, by either road. What it makes there lasts as long as the
/// context. Everything but Prepare belongs to the thread that the context is current on.
class GlPainter {
public:
    explicit GlPainter(DrawingRoad road);
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    /// On the game's thread, before the frame is painted: see GlTextures::Prepare.
    void Prepare(const Frame& frame) { _textures.Prepare(frame); }
    /// The target must have been made with TargetSamples().
    void Paint(const Frame& frame, GlTarget& target);

    /// Whether the frame can be painted in two halves, so that the workers smooth its world on the processor while
    /// this thread paints the next one's: PaintWorld and BeginSmoothing, and later EndSmoothing.
    bool CanSplit(const Frame& frame) const { return _road == DrawingRoad::Software && HasEdges(frame); }
    /// Paints the frame's world into the target's scene buffer.
    void PaintWorld(const Frame& frame, GlTarget& target);
    /// Reads the scene back and starts smoothing it; `done` is called as by Workers::Begin.
    void BeginSmoothing(GlTarget& target, std::function<void()> done);
    /// Writes the smoothed scene into the target's plain buffer, and paints over it the overlay of its frame, which
    /// has this size. PaintWorld may have painted another world into the scene buffer meanwhile.
    void EndSmoothing(const RenderPass& overlay, Vec2 frameSize, GlTarget& target);
    /// Whether what Prepare took changes a texture that the list samples.
    bool Changes(const TriangleList& list) const { return _textures.Changes(list); }

    DrawingRoad Road() const { return _road; }
    /// Of each pixel of the world: several on the hardware road, and 0, which stands for one, on the software road.
    int TargetSamples() const { return _samples; }
    /// How many bytes the last Paint, or PaintWorld and BeginSmoothing, read back from the device.
    std::size_t BytesReadBack() const { return _readBack; }

private:
    void PaintPass(const RenderPass& pass);
    /// Writes the nearest depth, and no colour, into these parts of the screen.
    void CloseToDepthTest(const std::vector<ScreenQuad>& hidden);
    /// Keeps in `_kept` the indices of the pass's triangles less those that the depth test would hide wholly there,
    /// and in `_keptBatches` where each batch's begin and how many they are.
    void LeaveOutHidden(const RenderPass& pass);
    /// Makes ready to paint the frame into the target.
    void Begin(const Frame& frame, Vec2 targetSize);
    void PaintMultisampled(const Frame& frame, GlTarget& target);
    /// Whether anything in the frame's passes has edges to smooth.
    static bool HasEdges(const Frame& frame);
    void UseProgram(const DrawStyle& style, const RenderPass& pass);
    void UseState(const DrawStyle& style);

    /// What was last set in this frame, so that a batch changes only what differs from the one before.
    struct State {
        GLuint program = 0;
        const RenderPass* programPass = nullptr;  ///< Whose matrix the program holds.
        std::map<GLuint, const RenderPass*> matrices;
        int blend = -1, blendMode = -1, depthTest = -1, depthMask = -1, scissor = -1;
        glm::ivec4 box{-1};
    };
    void Switch(GLenum capability, int& now, bool on);

    DrawingRoad _road;
    int _samples = 0;
    std::size_t _readBack = 0;
    GlPrograms _programs;
    State _state;
    GlTextures _textures;
    Vec2 _pixelScale{1};  ///< Pixels of the target for each of the frame's.
    Bitmap _scene;        ///< Read back to be smoothed in place.
    EdgeSmoothing _smoothing;
    RenderPass _hiding;           ///< What CloseToDepthTest paints.
    std::vector<Vec2> _onScreen;  ///< Of each vertex of a pass, in normalised device coordinates.
    std::vector<std::uint32_t> _kept;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _keptBatches;
    std::optional<Workers> _workers;  ///< Only the software road smooths on the processor.
};
