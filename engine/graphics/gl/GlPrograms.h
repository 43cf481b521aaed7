#pragma once

#include <epoxy/gl.h>

#include <map>

struct DrawStyle;
class Frame;

/// The variants of the one shader. A software rasteriser pays for every instruction at every pixel, so each style
/// gets a program with only what it uses, compiled when a frame first needs it.
class GlPrograms {
public:
    struct Program {
        GLuint id = 0;
        GLint toClip = -1;
        GLint fogPlane = -1;
        GLint fogColor = -1;
        GLint hole = -1;
    };

    /// Builds the program if it is not built yet.
    const Program& For(const DrawStyle& style);
    /// Builds the programs of all that the frame draws, and lets the shader compiler go if it was needed since the
    /// last frame. The compiler holds megabytes of its own while it is loaded, and a frame rarely needs a program.
    void Build(const Frame& frame);

private:
    std::map<unsigned, Program> _programs;
    bool _compiled = false;  ///< Since the compiler was last let go.
};
