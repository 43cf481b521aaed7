#include "engine/graphics/gl/GlPrograms.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/graphics/Texture.h"
#include "engine/graphics/TriangleList.h"

namespace {

enum Feature : unsigned { Textured = 1, Foggy = 2, Glyphs = 4, Holed = 8, Layered = 16 };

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

// Smooths the stair steps along the edges of the world's shapes, far more cheaply than a software rasteriser can
// sample each pixel several times. Across an edge, found by the brightness of the diagonal neighbours, it averages
// along the edge, and falls back on a shorter average where the longer one reaches past the neighbourhood's range.
// A pixel's alpha says how much of it may be smoothed: writing and pictures keep their own edges.
constexpr const char* SmoothingVertexShader = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";

constexpr const char* SmoothingFragmentShader = R"(
precision highp float;
uniform highp sampler2D scene;
uniform vec2 pixel;  // One pixel's size in the scene's texture coordinates.
out vec4 result;

float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 low = max(at - 1, ivec2(0)), high = min(at + 1, textureSize(scene, 0) - 1);
    vec4 centre = texelFetch(scene, at, 0);
    vec4 upLeftColor = texelFetch(scene, ivec2(low.x, high.y), 0), upRightColor = texelFetch(scene, high, 0);
    vec4 downLeftColor = texelFetch(scene, low, 0), downRightColor = texelFetch(scene, ivec2(high.x, low.y), 0);
    // Next to something crisp nothing is smoothed, so that its colour never bleeds out.
    float share = min(centre.a, min(min(upLeftColor.a, upRightColor.a), min(downLeftColor.a, downRightColor.a)));
    float upLeft = Brightness(upLeftColor.rgb), upRight = Brightness(upRightColor.rgb);
    float downLeft = Brightness(downLeftColor.rgb), downRight = Brightness(downRightColor.rgb);
    float middle = Brightness(centre.rgb);
    float least = min(middle, min(min(upLeft, upRight), min(downLeft, downRight)));
    float most = max(middle, max(max(upLeft, upRight), max(downLeft, downRight)));
    if (most - least < max(1.0 / 24.0, most * 0.125)) {
        result = vec4(centre.rgb, 1.0);  // No edge worth smoothing.
        return;
    }

    vec2 along = vec2(downLeft + downRight - upLeft - upRight, upLeft + downLeft - upRight - downRight);
    float bias = max((upLeft + upRight + downLeft + downRight) * (0.25 / 8.0), 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + bias), -8.0, 8.0) * pixel;
    vec2 uv = gl_FragCoord.xy * pixel;
    vec3 near = 0.5 * (texture(scene, uv - along / 6.0).rgb + texture(scene, uv + along / 6.0).rgb);
    vec3 far = 0.5 * near + 0.25 * (texture(scene, uv - along * 0.5).rgb + texture(scene, uv + along * 0.5).rgb);
    float farBrightness = Brightness(far);
    vec3 smoothed = farBrightness < least || farBrightness > most ? near : far;
    result = vec4(mix(centre.rgb, smoothed, share), 1.0);
})";

void AttachShader(GLuint program, GLenum stage, unsigned features, const char* body) {
    const std::string source = fmt::format(
        "#version 300 es\n#define TEXTURED {}\n#define FOGGY {}\n#define GLYPHS {}\n#define HOLED {}\n"
        "#define LAYERED {}\n{}",
        features & Textured, features & Foggy, features & Glyphs, features & Holed, features & Layered, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GlPrograms::Program Link(unsigned features, const char* vertexShader = VertexShader,
                         const char* fragmentShader = FragmentShader) {
    const GLuint id = glCreateProgram();
    AttachShader(id, GL_VERTEX_SHADER, features, vertexShader);
    AttachShader(id, GL_FRAGMENT_SHADER, features, fragmentShader);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char log[1024] = "";
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log));
    }
    return {.id = id,
            .toClip = glGetUniformLocation(id, "toClip"),
            .fogPlane = glGetUniformLocation(id, "fogPlane"),
            .fogColor = glGetUniformLocation(id, "fogColor"),
            .hole = glGetUniformLocation(id, "hole"),
            .pixel = glGetUniformLocation(id, "pixel")};
}

}  // namespace

const GlPrograms::Program& GlPrograms::For(const DrawStyle& style) {
    unsigned features = 0;
    if (style.texture) features |= Textured;
    if (style.texture && style.texture->IsSheet()) features |= Layered;
    if (style.texture && style.distanceField) features |= Glyphs;
    if (style.fog) features |= Foggy;
    if (style.hole) features |= Holed;

    auto found = _programs.find(features);
    if (found == _programs.end()) found = _programs.emplace(features, Link(features)).first;
    return found->second;
}

const GlPrograms::Program& GlPrograms::Smoothing() {
    if (!_smoothing) _smoothing = Link(0, SmoothingVertexShader, SmoothingFragmentShader);
    return *_smoothing;
}
