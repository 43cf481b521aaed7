#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/graphics/Bitmap.h"

/// An off-screen picture: a scene buffer for the world, and a plain one that the smoothed scene is written into. The
/// two share one depth buffer.
class GlTarget {
public:
    explicit GlTarget(glm::ivec2 size);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    glm::ivec2 Size() const { return _size; }

    void DrawToScene();
    void DrawToPicture();
    /// Waits until the scene is painted and reads it, its bottom row first.
    void ReadScene(Bitmap& scene);
    /// Writes the plain buffer's colours, bottom row first, from a picture of its size.
    void WritePicture(const Bitmap& picture);
    /// Copies the plain buffer into the window, with its bottom left corner here and black around it.
    void CopyToWindow(glm::ivec2 corner);
    Bitmap Read();

private:
    glm::ivec2 _size;
    GLuint _scene = 0;
    GLuint _plain = 0;
    GLuint _pictureColors = 0;  ///< The plain buffer's, as a texture.
    GLuint _storage[2] = {};    ///< The depth that both share, and the scene's colours.
};
