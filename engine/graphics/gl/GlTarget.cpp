#include "engine/graphics/gl/GlTarget.h"

namespace {

void Attach(GLuint storage, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

}  // namespace

GlTarget::GlTarget(glm::ivec2 size) : _size(size) {
    glGenRenderbuffers(std::size(_storage), _storage);
    glGenFramebuffers(1, &_scene);
    glBindFramebuffer(GL_FRAMEBUFFER, _scene);
    Attach(_storage[0], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    Attach(_storage[1], GL_COLOR_ATTACHMENT0, GL_RGBA8, size);

    // The picture is a texture, so that the smoothed scene can be written into it.
    glGenTextures(1, &_pictureColors);
    glBindTexture(GL_TEXTURE_2D, _pictureColors);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &_plain);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _pictureColors, 0);
    // A frame with nothing to smooth is painted straight into the plain buffer, so it shares the depth.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _storage[0]);
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &_scene);
    glDeleteFramebuffers(1, &_plain);
    glDeleteRenderbuffers(std::size(_storage), _storage);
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

void GlTarget::CopyToWindow(glm::ivec2 corner) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain);
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, corner.x + _size.x, corner.y + _size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlTarget::ReadScene(Bitmap& scene) {
    scene.width = _size.x;
    scene.height = _size.y;
    scene.pixels.resize(static_cast<std::size_t>(_size.x) * _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _scene);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, scene.pixels.data());
}

void GlTarget::WritePicture(const Bitmap& picture) {
    glBindTexture(GL_TEXTURE_2D, _pictureColors);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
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
