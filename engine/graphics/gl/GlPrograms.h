#pragma once

#include <epoxy/gl.h>

#include <map>
#include <optional>

struct DrawStyle;

/// The variants of the one shader. A software rasteriser pays for every instruction at every pixel, so each style
/// gets a program with only what it uses, compiled when it is first needed.
class GlPrograms {
public:
    struct Program {
        GLuint id = 0;
        GLint toClip = -1;
        GLint fogPlane = -1;
        GLint fogColor = -1;
        GLint hole = -1;
        GLint pixel = -1;  ///< Of the smoothing.
    };

    const Program& For(const DrawStyle& style);
    /// Draws the scene's texture, smoothed, over the whole target.
    const Program& Smoothing();

private:
    std::map<unsigned, Program> _programs;
    std::optional<Program> _smoothing;
};
