#include "engine/graphics/gl/GlPainter.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <limits>

#include "engine/graphics/EdgeSmoothing.h"

namespace {

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset, bool fraction = true) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE && fraction, sizeof(Vertex), Offset(offset));
}

void Clear(const RenderPass& pass, int& depthMask) {
    GLbitfield buffers = pass.clearDepth ? GL_DEPTH_BUFFER_BIT : 0;
    if (pass.clearColor) {
        glClearColor(pass.clearColor->r, pass.clearColor->g, pass.clearColor->b, 1);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (depthMask != 1) glDepthMask(GL_TRUE);
    depthMask = 1;
    if (buffers != 0) glClear(buffers);
}

template <class T>
void Stream(GLenum buffer, std::span<const T> data) {
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

/// A software rasteriser sets triangles up on this thread and paints them on others, which begin only at a flush.
/// Slicing a large batch lets both work at once. Each flush costs this thread about a tenth of a millisecond, so a
/// frame at the full budget of 25,000 triangles is cut in two: the second half is set up while the first is painted.
void DrawInSlices(std::uint32_t firstIndex, std::uint32_t count) {
    constexpr std::uint32_t Slice = 3 * 12500;
    for (std::uint32_t done = 0; done < count; done += Slice) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(std::min(Slice, count - done)), GL_UNSIGNED_INT,
                       Offset((firstIndex + done) * sizeof(std::uint32_t)));
        if (count > Slice) glFlush();
    }
}

}  // namespace

GlPainter::GlPainter(DrawingRoad road) : _road(road) {
    if (road == DrawingRoad::Hardware) {
        // Four samples are what OpenGL ES 3 promises at least, and where more stop being worth their memory.
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        _samples = std::min(4, static_cast<int>(most));
    } else {
        // The smoothing runs on while this thread paints the next world and the game's thread hands frames over. A
        // core left to the latter spares them waiting for a turn at each hand-over, which costs more than the core.
        _workers.emplace(std::max(1, Workers::UsableCores() - 1));
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, edge));
    DescribeAttribute(4, 1, GL_UNSIGNED_BYTE, offsetof(Vertex, layer), false);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void GlPainter::Paint(const Frame& frame, GlTarget& target) {
    // A frame of only crisp things, such as a page of the lobby, needs no smoothing. In any other the world is painted
    // into the scene and smoothed into the picture, and the overlay is painted over that: under a see-through panel
    // the world's edges would be too faint to be found, and would be smoothed only as far as the panel lets them.
    if (CanSplit(frame)) {
        PaintWorld(frame, target);
        BeginSmoothing(target, {});
        return EndSmoothing(frame.Overlay(), frame.Size(), target);
    }
    Begin(frame, target.Size());
    if (_road == DrawingRoad::Hardware) return PaintMultisampled(frame, target);
    target.DrawToPicture();
    for (std::size_t i = 0; i < frame.PassCount(); ++i) PaintPass(frame.Pass(i));
    PaintPass(frame.Overlay());
}

void GlPainter::Begin(const Frame& frame, Vec2 targetSize) {
    _programs.Build(frame);
    _textures.Upload();
    _state = State();
    _pixelScale = targetSize / frame.Size();
    _readBack = 0;
}

void GlPainter::PaintMultisampled(const Frame& frame, GlTarget& target) {
    // The overlay is painted over the resolved world, as on the other road, so that both show it alike.
    target.DrawToScene();
    for (std::size_t i = 0; i < frame.PassCount(); ++i) PaintPass(frame.Pass(i));
    target.ResolveScene();
    target.DrawToPicture();
    PaintPass(frame.Overlay());
}

void GlPainter::PaintWorld(const Frame& frame, GlTarget& target) {
    Begin(frame, target.Size());
    target.DrawToScene();
    for (std::size_t i = 0; i < frame.PassCount(); ++i) PaintPass(frame.Pass(i));
}

void GlPainter::BeginSmoothing(GlTarget& target, std::function<void()> done) {
    target.ReadScene(_scene);
    _readBack += _scene.pixels.size() * sizeof(Color32);
    // Bands a few times more than the threads even out the ones with more edges.
    _smoothing.Begin(_scene, *_workers, _workers->Count() * 4, std::move(done));
}

void GlPainter::EndSmoothing(const RenderPass& overlay, Vec2 frameSize, GlTarget& target) {
    _smoothing.Join();
    target.WritePicture(_scene);
    target.DrawToPicture();
    // What was set last may belong to the world painted since.
    _state = State();
    _pixelScale = Vec2(target.Size()) / frameSize;
    PaintPass(overlay);
}

bool GlPainter::HasEdges(const Frame& frame) {
    for (std::size_t i = 0; i < frame.PassCount(); ++i) {
        const TriangleList& list = frame.Pass(i).triangles;
        for (std::size_t batch = 0; batch < list.Batches().size() && !frame.Pass(i).backdrop; ++batch) {
            if (!list.Batches()[batch].style.crisp && list.IndexCount(batch) > 0) return true;
        }
    }
    return false;
}

void GlPainter::PaintPass(const RenderPass& pass) {
    Switch(GL_SCISSOR_TEST, _state.scissor, false);  // A box would limit the clearing.
    Clear(pass, _state.depthMask);
    if (!pass.hidden.empty()) CloseToDepthTest(pass.hidden);
    const TriangleList& list = pass.triangles;
    if (list.IsEmpty()) return;

    Stream(GL_ARRAY_BUFFER, list.Vertices());
    // What is hidden wholly is not sent at all: a software rasteriser would still test the depth of each pixel.
    const bool leaveOut = !pass.hidden.empty();
    if (leaveOut) LeaveOutHidden(pass);
    Stream(GL_ELEMENT_ARRAY_BUFFER, leaveOut ? std::span<const std::uint32_t>(_kept) : list.Indices());
    for (std::size_t i = 0; i < list.Batches().size(); ++i) {
        const auto [first, count] =
            leaveOut ? _keptBatches[i] : std::pair(list.Batches()[i].firstIndex, list.IndexCount(i));
        if (count == 0) continue;
        const TriangleList::Batch& batch = list.Batches()[i];
        UseProgram(batch.style, pass);
        UseState(batch.style);
        DrawInSlices(first, count);
    }
    Switch(GL_SCISSOR_TEST, _state.scissor, false);  // It would limit the copy into the window, too.
}

void GlPainter::LeaveOutHidden(const RenderPass& pass) {
    const TriangleList& list = pass.triangles;
    _onScreen.clear();
    for (const Vertex& vertex : list.Vertices()) {
        const Vec4 clip = pass.toClip * Vec4(vertex.position, 1);
        // Behind the eye a corner has no place on the screen. Not a number, it is inside no part of it.
        _onScreen.push_back(clip.w > 0 ? Vec2(clip) / clip.w : Vec2(std::numeric_limits<float>::quiet_NaN()));
    }
    const auto inside = [](const ScreenQuad& quad, Vec2 point) {
        int left = 0, right = 0;
        for (int i = 0; i < 4; ++i) {
            const Vec2 side = quad[(i + 1) % 4] - quad[i], to = point - quad[i];
            const float turn = side.x * to.y - side.y * to.x;
            left += turn >= 0;
            right += turn <= 0;
        }
        return left == 4 || right == 4;
    };
    const std::span<const std::uint32_t> indices = list.Indices();
    _kept.clear();
    _keptBatches.clear();
    for (std::size_t batch = 0; batch < list.Batches().size(); ++batch) {
        const auto first = static_cast<std::uint32_t>(_kept.size());
        const std::uint32_t from = list.Batches()[batch].firstIndex, end = from + list.IndexCount(batch);
        for (std::uint32_t i = from; i < end; i += 3) {
            // A triangle wholly inside one part is hidden: each part is convex.
            const bool hidden =
                list.Batches()[batch].style.depthTest && std::ranges::any_of(pass.hidden, [&](const ScreenQuad& quad) {
                    return inside(quad, _onScreen[indices[i]]) && inside(quad, _onScreen[indices[i + 1]]) &&
                           inside(quad, _onScreen[indices[i + 2]]);
                });
            if (!hidden) _kept.insert(_kept.end(), &indices[i], &indices[i] + 3);
        }
        _keptBatches.emplace_back(first, static_cast<std::uint32_t>(_kept.size()) - first);
    }
}

void GlPainter::CloseToDepthTest(const std::vector<ScreenQuad>& hidden) {
    _hiding.triangles.Clear();
    _hiding.triangles.SetStyle({.blend = Blend::Opaque, .depthTest = true});
    const auto corner = [](Vec2 at) { return Vertex{.position = Vec3(at, -1)}; };
    for (const ScreenQuad& quad : hidden)
        _hiding.triangles.AddQuad(corner(quad[0]), corner(quad[1]), corner(quad[2]), corner(quad[3]));
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    PaintPass(_hiding);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlPainter::Switch(GLenum capability, int& now, bool on) {
    if (now == int{on}) return;
    on ? glEnable(capability) : glDisable(capability);
    now = on;
}

void GlPainter::UseProgram(const DrawStyle& style, const RenderPass& pass) {
    const GlPrograms::Program& program = _programs.For(style);
    if (_state.program != program.id) glUseProgram(program.id);
    _state.program = program.id;
    if (const RenderPass*& matrixOf = _state.matrices[program.id]; matrixOf != &pass) {
        glUniformMatrix4fv(program.toClip, 1, GL_FALSE, glm::value_ptr(pass.toClip));
        matrixOf = &pass;
    }
    if (style.texture) _textures.Bind(style.texture);
    if (style.fog) {
        // Light that is added has nothing to turn into: it only fades.
        const Color fog = style.blend == Blend::Additive ? Color{0, 0, 0, 1} : pass.fogColor;
        glUniform3f(program.fogColor, fog.r, fog.g, fog.b);
        glUniform4fv(program.fogPlane, 1, glm::value_ptr(pass.fogPlane));
    }
    if (const auto& hole = style.hole) {
        const Vec2 center = hole->center * _pixelScale;
        glUniform3f(program.hole, center.x, center.y, hole->radius * _pixelScale.y);
    }
}

void GlPainter::UseState(const DrawStyle& style) {
    // Alpha is the share of a pixel that the smoothing may change. Crisp things take theirs away as they cover it,
    // which needs blending also for opaque ones.
    Switch(GL_BLEND, _state.blend, style.blend != Blend::Opaque || style.crisp);
    if (const int mode = static_cast<int>(style.blend) * 2 + int{style.crisp}; mode != _state.blendMode) {
        const GLenum destination = style.blend == Blend::Opaque     ? GL_ZERO
                                   : style.blend == Blend::Additive ? GL_ONE
                                                                    : GL_ONE_MINUS_SRC_ALPHA;
        glBlendFuncSeparate(GL_ONE, destination, style.crisp ? GL_ZERO : GL_ONE,
                            style.crisp || style.blend != Blend::Additive ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
        _state.blendMode = mode;
    }
    Switch(GL_DEPTH_TEST, _state.depthTest, style.depthTest);
    if (const int depthMask = style.blend == Blend::Opaque; depthMask != _state.depthMask) {
        glDepthMask(depthMask);
        _state.depthMask = depthMask;
    }
    Switch(GL_SCISSOR_TEST, _state.scissor, style.clip.has_value());
    if (style.clip) {
        constexpr float Limit = 1 << 15;  // A box may be endless, and an int may not.
        const glm::ivec2 min(glm::round(glm::clamp(style.clip->min * _pixelScale, 0.0f, Limit)));
        const glm::ivec2 max(glm::round(glm::clamp(style.clip->max * _pixelScale, 0.0f, Limit)));
        const glm::ivec4 box(min, glm::max(glm::ivec2(0), max - min));
        if (box != _state.box) glScissor(box.x, box.y, box.z, box.w);
        _state.box = box;
    }
}
