#include "engine/graphics/gl/GlTarget.h"

namespace {

constexpr int Samples = 4;

void Attach(GLuint storage, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

}  // namespace

GlTarget::GlTarget(glm::ivec2 size) : _size(size) {
    glGenRenderbuffers(std::size(_storage), _storage);
    glGenFramebuffers(1, &_sampled);
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    Attach(_storage[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, Samples, size);
    Attach(_storage[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Samples, size);
    glGenFramebuffers(1, &_plain);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    Attach(_storage[2], GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &_sampled);
    glDeleteFramebuffers(1, &_plain);
    glDeleteRenderbuffers(std::size(_storage), _storage);
}

void GlTarget::DrawToSamples() {
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    glViewport(0, 0, _size.x, _size.y);
}

void GlTarget::Resolve() { Copy(_sampled, _plain, {0, 0}); }

void GlTarget::CopyToWindow(glm::ivec2 corner) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Copy(_plain, 0, corner);
}

void GlTarget::Copy(GLuint from, GLuint to, glm::ivec2 corner) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, corner.x + _size.x, corner.y + _size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GlTarget::Read() {
    Bitmap bitmap(_size.x, _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + _size.x, &bitmap.At(0, _size.y - 1 - y));
    }
    return bitmap;
}
