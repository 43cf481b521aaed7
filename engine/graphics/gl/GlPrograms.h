#pragma once

#include <epoxy/gl.h>

#include <map>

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
    };

    const Program& For(const DrawStyle& style);

private:
    std::map<unsigned, Program> _programs;
};
