#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/graphics/Bitmap.h"

/// An off-screen picture: a scene buffer for the world, and a plain one that the scene is smoothed into. The two share
/// one depth buffer.
class GlTarget {
public:
    explicit GlTarget(glm::ivec2 size);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    glm::ivec2 Size() const { return _size; }

    void DrawToScene();
    void DrawToPicture();
    /// The scene's colours, as a texture.
    GLuint SceneColors() const { return _sceneColors; }
    /// Copies the plain buffer into the window, with its bottom left corner here and black around it.
    void CopyToWindow(glm::ivec2 corner);
    Bitmap Read();

private:
    glm::ivec2 _size;
    GLuint _scene = 0;
    GLuint _plain = 0;
    GLuint _sceneColors = 0;  ///< A texture.
    GLuint _storage[2] = {};  ///< The scene's depth and the plain buffer's colours.
};
