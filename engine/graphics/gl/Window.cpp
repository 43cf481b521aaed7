#include "engine/graphics/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <malloc.h>

#include <stdexcept>

#include "engine/graphics/gl/GlPainter.h"

namespace {

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// Keeps SDL's video system running.
struct Video {
    explicit Video(Window::Kind kind) {
        const bool offscreen = kind == Window::Kind::Offscreen;
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody reads the quit event that a signal would become.
        } else {
            // Left to itself, SDL falls back on a driver that shows nothing.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(offscreen ? "Cannot draw off screen" : "No display was found");
    }
    ~Video() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const std::string& title, Vec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window");
    return window;
}

/// Unloading the graphics driver would make its global tables look like leaks to a leak checker.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

SDL_GLContext StartGl(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is not available");
    KeepLibrariesLoaded();
    return context;
}

/// The GL driver holds a few blocks for good. Were it unloaded with the window, a leak checker would count them lost.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            const std::string_view path = library->dlpi_name;
            if (path.ends_with("_dri.so")) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

/// A software rasteriser takes and frees megabytes in every frame. Handing them back to the system each time and
/// faulting them in again can cost several times as much as the drawing.
void KeepFreedMemory() {
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * Megabyte);
}

/// The largest size of the picture's shape that fits the room.
Vec2 Fit(Vec2 picture, Vec2 room) {
    return glm::max(glm::round(picture * std::min(room.x / picture.x, room.y / picture.y)), 1.0f);
}

}  // namespace

struct Window::Backend {
    Backend(Kind kind, const std::string& title, Vec2 size)
        : video(kind),
          // Off screen the picture is drawn and read in a target of its own, so the window's surface is never seen.
          window(OpenWindow(title, kind == Kind::Offscreen ? Vec2(1) : size), SDL_DestroyWindow),
          context(StartGl(window.get()), SDL_GL_DeleteContext) {}

    GlTarget& Paint(const Frame& frame, glm::ivec2 size) {
        if (!target || target->Size() != size) target.emplace(size);
        painter.Paint(frame, *target);
        return *target;
    }

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    GlPainter painter;
    std::optional<GlTarget> target;
};

Window::Window(Kind kind, const std::string& title, Vec2 size)
    : _kind(kind), _pictureSize(size), _backend(std::make_unique<Backend>(kind, title, size)) {
    KeepDriverLoaded();
    KeepFreedMemory();
    if (kind == Kind::Visible) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::Show(const Frame& frame) {
    if (_kind == Kind::Offscreen) {
        _backend->Paint(frame, frame.Size());
        glFinish();
        return;
    }
    glm::ivec2 room;
    SDL_GL_GetDrawableSize(_backend->window.get(), &room.x, &room.y);
    const glm::ivec2 size = Fit(_pictureSize, room);
    _backend->Paint(frame, size).CopyToWindow((room - size) / 2);
    SDL_GL_SwapWindow(_backend->window.get());
}

float Window::Magnification() const {
    if (_kind == Kind::Offscreen) return 1;
    glm::ivec2 room;
    SDL_GL_GetDrawableSize(_backend->window.get(), &room.x, &room.y);
    return Fit(_pictureSize, room).x / _pictureSize.x;
}

Bitmap Window::Capture(const Frame& frame) {
    Bitmap picture = _backend->Paint(frame, frame.Size()).Read();
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_backend->window.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToViewport(Vec2 windowPoint) const {
    const Vec2 room = Size(), size = Fit(_pictureSize, room);
    const Vec2 fromTopLeft = (windowPoint - (room - size) / 2.0f) / size;
    return {fromTopLeft.x, 1 - fromTopLeft.y};
}
