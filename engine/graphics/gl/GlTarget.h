#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/graphics/Bitmap.h"

/// An off-screen picture: a multisampled buffer with depth for the world, and a plain one that it is resolved into.
class GlTarget {
public:
    explicit GlTarget(glm::ivec2 size);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    glm::ivec2 Size() const { return _size; }

    void DrawToSamples();
    /// Averages the samples into the plain buffer, and draws there from now on.
    void Resolve();
    /// Copies the plain buffer into the window, with its bottom left corner here and black around it.
    void CopyToWindow(glm::ivec2 corner);
    Bitmap Read();

private:
    void Copy(GLuint from, GLuint to, glm::ivec2 corner);

    glm::ivec2 _size;
    GLuint _sampled = 0;
    GLuint _plain = 0;
    GLuint _storage[3] = {};
};
