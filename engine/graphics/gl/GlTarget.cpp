/*
 * Keeps a picture in two framebuffers and moves its pixels between them, main memory and the
 * window. A frame passes through in a fixed order: the world is drawn into the scene buffer,
 * reaches the plain one by ResolveScene or by ReadScene and WritePicture, gets its overlay there,
 * and leaves by CopyToWindow or Read. Methods that use a framebuffer bind it themselves and leave
 * it bound. The GL calls need the context current on the calling thread, those of the destructor
 * included.
 */
#include "engine/graphics/gl/GlTarget.h"

namespace {

// Gives the renderbuffer its memory and attaches it to whichever framebuffer is bound, so that one
// has to be bound first. With 0 samples the storage is an ordinary one with a single sample per
// pixel.
void Attach(GLuint storage, GLenum attachment, GLenum format, glm::ivec2 size, int samples = 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

}  // namespace

GlTarget::GlTarget(glm::ivec2 size, int samples) : _size(size), _samples(samples) {
    glGenRenderbuffers(samples > 0 ? 3 : 2, _storage);
    glBindRenderbuffer(GL_RENDERBUFFER, _storage[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);

    // The picture is a texture, so that the smoothed scene can be written into it.
    glGenTextures(1, &_pictureColors);
    glBindTexture(GL_TEXTURE_2D, _pictureColors);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &_plain);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _pictureColors, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _storage[0]);

    glGenFramebuffers(1, &_scene);
    glBindFramebuffer(GL_FRAMEBUFFER, _scene);
    // The overlay, painted into the plain buffer, never tests or writes depth, so a scene without samples can share
    // the plain buffer's.
    if (samples == 0) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _storage[0]);
    } else {
        Attach(_storage[2], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    }
    Attach(_storage[1], GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &_scene);
    glDeleteFramebuffers(1, &_plain);
    // The count follows the same condition as in the constructor, since the third renderbuffer
    // exists only with samples.
    glDeleteRenderbuffers(_samples > 0 ? 3 : 2, _storage);
    glDeleteTextures(1, &_pictureColors);
}

void GlTarget::DrawToScene() {
    glBindFramebuffer(GL_FRAMEBUFFER, _scene);
    glViewport(0, 0, _size.x, _size.y);
}

void GlTarget::DrawToPicture() {
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glViewport(0, 0, _size.x, _size.y);
}

void GlTarget::ResolveScene() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _scene);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
    // Resolving samples demands equal rectangles and matching formats, here GL_RGBA8 on both
    // sides. Depth is left out, so the plain buffer keeps its own.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlTarget::CopyToWindow(glm::ivec2 corner, glm::ivec2 room) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Only the bars beside the picture are cleared: on a software rasteriser, clearing the whole window costs processor
    // time for pixels that the copy overwrites at once.
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    const glm::ivec2 far = corner + _size;
    // Left, right, bottom and top, each as x, y, width and height. A picture of 800x450 at corner
    // (0, 75) in a room of 800x601 leaves no side bars, 75 rows below and, from row 525, 76 above.
    for (const glm::ivec4& bar : {glm::ivec4(0, 0, corner.x, room.y), glm::ivec4(far.x, 0, room.x - far.x, room.y),
                                  glm::ivec4(0, 0, room.x, corner.y), glm::ivec4(0, far.y, room.x, room.y - far.y)}) {
        // An empty bar needs no clear, and glScissor rejects negative sizes, which arise when the
        // picture is larger than the room.
        if (bar.z <= 0 || bar.w <= 0) continue;
        glScissor(bar.x, bar.y, bar.z, bar.w);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The scissor box also clips blits, so left on it would cut the picture down to the last bar.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain);
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, far.x, far.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlTarget::ReadScene(Bitmap& scene) {
    scene.width = _size.x;
    scene.height = _size.y;
    scene.pixels.resize(static_cast<std::size_t>(_size.x) * _size.y);
    // glReadPixels fails on a multisampled framebuffer, so this is for a target without samples.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _scene);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, scene.pixels.data());
}

void GlTarget::WritePicture(const Bitmap& picture) {
    glBindTexture(GL_TEXTURE_2D, _pictureColors);
    // The size comes from the target, so the picture must hold at least that many pixels.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

Bitmap GlTarget::Read() {
    Bitmap bitmap(_size.x, _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL delivers the bottom row first, so rows trade places around the middle. Of 5 rows, 0 swaps
    // with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + _size.x, &bitmap.At(0, _size.y - 1 - y));
    }
    return bitmap;
}
