/*
 * Turns draw styles into linked shader programs, made from one pair of sources whose parts are
 * switched on by feature bits. Build walks a frame's lists before painting and has For link what
 * is new; during painting, For then mostly just looks programs up. Styles that differ only in
 * blending, depth test or clipping share a program, since those are set as OpenGL state. Compiling
 * and linking need the context to be current.
 */
#include "engine/graphics/gl/GlPrograms.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/graphics/Frame.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TriangleList.h"

namespace {

// Separate bits, so that their sum is the key of a program.
enum Feature : unsigned { Textured = 1, Foggy = 2, Glyphs = 4, Holed = 8, Layered = 16 };

// The locations must match those that GlPainter's constructor describes. Edge bytes arrive as
// fractions from 0 to 1, but the layer arrives as a whole number. Flat outputs take their value
// from one corner, so the corners of a triangle should agree on edge and layer.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexEdge;
layout(location = 4) in float vertexLayer;
uniform mat4 toClip;
uniform vec4 fogPlane;
out vec4 color;
#if TEXTURED
out vec2 uv;
#endif
#if FOGGY
out float fog;
#endif
#if GLYPHS
flat out vec2 edge;
#endif
#if LAYERED
flat out float layer;
#endif

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    color = vertexColor;
#if TEXTURED
    uv = vertexUv;
#endif
#if FOGGY
    fog = dot(fogPlane, vec4(position, 1.0));
#endif
#if GLYPHS
    edge = vertexEdge;
#endif
#if LAYERED
    layer = vertexLayer;
#endif
})";

// Textures and the result have premultiplied alpha, which keeps dark fringes off filtered edges.
constexpr const char* FragmentShader = R"(
precision highp float;
#if LAYERED
uniform highp sampler2DArray picture;
flat in float layer;
#define SAMPLE(uv) texture(picture, vec3(uv, layer))
#else
uniform highp sampler2D picture;
#define SAMPLE(uv) texture(picture, uv)
#endif
uniform vec3 fogColor;
uniform vec3 hole;  // Centre and radius.
in vec4 color;
#if TEXTURED
in vec2 uv;
#endif
#if FOGGY
in float fog;
#endif
#if GLYPHS
flat in vec2 edge;
#endif
out vec4 result;

void main() {
    result = vec4(color.rgb, 1.0);
#if GLYPHS
    vec4 texel = SAMPLE(uv);
    float blur = max(0.6 * fwidth(texel.a), 0.002) + edge.y;
    result *= edge.x > 0.0 ? vec4(smoothstep(edge.x - blur, edge.x + blur, texel.a)) : texel;
#elif TEXTURED
    result *= SAMPLE(uv);
#endif
    result *= color.a;
#if FOGGY
    result.rgb = mix(result.rgb, fogColor * result.a, clamp(fog, 0.0, 1.0));
#endif
#if HOLED
    result *= smoothstep(hole.z * 0.9, hole.z + 0.5, distance(gl_FragCoord.xy, hole.xy));
#endif
})";

void AttachShader(GLuint program, GLenum stage, unsigned features, const char* body) {
    // The version has to come first, so the switches go between it and the body. Features 3 gives
    // TEXTURED 1, FOGGY 2 and the rest 0; for #if, any number but 0 is true.
    const std::string source = fmt::format(
        "#version 300 es\n#define TEXTURED {}\n#define FOGGY {}\n#define GLYPHS {}\n#define HOLED {}\n"
        "#define LAYERED {}\n{}",
        features & Textured, features & Foggy, features & Glyphs, features & Holed, features & Layered, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

GlPrograms::Program Link(unsigned features) {
    const GLuint id = glCreateProgram();
    AttachShader(id, GL_VERTEX_SHADER, features, VertexShader);
    AttachShader(id, GL_FRAGMENT_SHADER, features, FragmentShader);
    glLinkProgram(id);

    // A shader that failed to compile also makes the link fail, so this one check covers both
    // stages.
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char log[1024] = "";
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log));
    }
    // A uniform that the switches leave unused gets location -1, which glUniform calls ignore.
    return {.id = id,
            .toClip = glGetUniformLocation(id, "toClip"),
            .fogPlane = glGetUniformLocation(id, "fogPlane"),
            .fogColor = glGetUniformLocation(id, "fogColor"),
            .hole = glGetUniformLocation(id, "hole")};
}

}  // namespace

const GlPrograms::Program& GlPrograms::For(const DrawStyle& style) {
    unsigned features = 0;
    if (style.texture) features |= Textured;
    if (style.texture && style.texture->IsSheet()) features |= Layered;
    // Glyphs needs Textured as well, because its shader code reads the uv that only Textured
    // declares. Without a texture the style falls back to plain colour.
    if (style.texture && style.distanceField) features |= Glyphs;
    if (style.fog) features |= Foggy;
    if (style.hole) features |= Holed;

    auto found = _programs.find(features);
    if (found == _programs.end()) {
        // Link runs before the insertion, so when it throws, no entry is left behind.
        found = _programs.emplace(features, Link(features)).first;
        _compiled = true;
    }
    return found->second;
}

void GlPrograms::Build(const Frame& frame) {
    const auto build = [this](const TriangleList& list) {
        for (std::size_t i = 0; i < list.Batches().size(); ++i) {
            // Empty batches, such as the one a new list starts with, are not painted and need no
            // program.
            if (list.IndexCount(i) > 0) For(list.Batches()[i].style);
        }
    };
    for (std::size_t i = 0; i < frame.PassCount(); ++i) build(frame.Pass(i).triangles);
    build(frame.Overlay().triangles);
    // The driver may now free its compiler's memory, and a later compilation brings it back. A
    // program that For links outside Build leaves the flag set, so the next Build does the
    // release.
    if (_compiled) glReleaseShaderCompiler();
    _compiled = false;
}
