#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "engine/graphics/Bitmap.h"

/// An off-screen picture: a scene buffer for the world, and a plain one that holds the finished picture. With
/// samples, the scene buffer is multisampled and resolved into the plain one on the device; without, the scene is read
/// back and written into the plain one once its edges are smoothed. Either way the plain buffer is free for the last
/// picture while the next world is painted into the scene buffer, which shares its depth when it has no samples.
class GlTarget {
public:
    /// `samples` of each pixel in the scene buffer, or 0 for one.
    GlTarget(glm::ivec2 size, int samples);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    glm::ivec2 Size() const { return _size; }
    int Samples() const { return _samples; }

    void DrawToScene();
    void DrawToPicture();
    /// Waits until the scene is painted and reads it, its bottom row first.
    void ReadScene(Bitmap& scene);
    /// Writes the plain buffer's colours, bottom row first, from a picture of its size.
    void WritePicture(const Bitmap& picture);
    /// Averages the multisampled scene into the plain buffer, on the device.
    void ResolveScene();
    /// Copies the plain buffer into a window of the room's size, with its bottom left corner here and black around it.
    void CopyToWindow(glm::ivec2 corner, glm::ivec2 room);
    Bitmap Read();

private:
    glm::ivec2 _size;
    int _samples;
    GLuint _scene = 0;
    GLuint _plain = 0;
    GLuint _pictureColors = 0;  ///< The plain buffer's, as a texture.
    GLuint _storage[3] = {};    ///< The plain buffer's depth, the scene's colours, and its own depth if it has samples.
};
