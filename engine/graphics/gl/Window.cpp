#include "engine/graphics/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <malloc.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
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

/// Draws on a thread of its own, so that the game can make its next frame while the device paints this one. The
/// context is current only there. The game's thread hands it one frame at a time, when it is idle, together with
/// the changes of the textures that the frame shows.
///
/// On the software road the thread is idle once a frame's world is read back and the workers smooth it. The frame is
/// held there: when the next comes first, its world is painted meanwhile, into the scene buffer, before the held frame
/// is finished; otherwise the held frame is finished as soon as it is smoothed. Whatever needs the finished picture, or
/// cannot be painted beside it, finishes it first.
struct Window::Backend {
    Backend(Kind kind, const std::string& title, Vec2 size)
        : video(kind),
          // Off screen the picture is drawn and read in a target of its own, so the window's surface is never seen.
          window(OpenWindow(title, kind == Kind::Offscreen ? Vec2(1) : size), SDL_DestroyWindow),
          context(StartGl(window.get()), SDL_GL_DeleteContext),
          visible(kind == Kind::Visible) {
        SDL_GL_MakeCurrent(window.get(), nullptr);
        // An SDL thread, since SDL keeps the current context per thread and frees that only for its own.
        painting = SDL_CreateThread(
            [](void* backend) {
                static_cast<Backend*>(backend)->Paint();
                return 0;
            },
            "painting", this);
        if (!painting) Fail("Cannot start drawing");
        try {
            std::unique_lock lock(mutex);
            WaitUntilIdle(lock);
        } catch (...) {
            Stop();
            throw;
        }
    }

    ~Backend() {
        Stop();
        // The last frame's failure has nobody left to throw to.
        if (failure) Log::Error("Drawing failed: {}", MessageOf(failure));
    }

    /// Hands a frame over to be shown, and takes its contents in exchange for the last one's, which saves copying
    /// them. With a room, the picture is shown in the middle of the window, which has that size.
    void Hand(Frame& frame, glm::ivec2 size, std::optional<glm::ivec2> room) {
        Start(frame, [&frame](Frame& kept) { std::swap(kept, frame); }, size, room, false);
    }

    void Finish() {
        std::unique_lock lock(mutex);
        WaitUntilShown(lock);
    }

    Bitmap Read(const Frame& frame) {
        Start(frame, [&frame](Frame& kept) { kept = frame; }, frame.Size(), std::nullopt, true);
        std::unique_lock lock(mutex);
        WaitUntilShown(lock);
        return std::move(work.picture);
    }

    DrawingRoad Road() const { return painter->Road(); }

    Video video;
    std::atomic<std::uint64_t> readBack = 0;  ///< Bytes, in all the frames shown.
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;

private:
    struct Work {
        Frame frame;
        glm::ivec2 size{0};
        std::optional<glm::ivec2> room;
        bool read = false;
        Bitmap picture;
    };

    /// What is left to paint of a frame whose world the workers smooth, and where it goes.
    struct Held {
        RenderPass overlay;
        Vec2 frameSize{0};
        std::optional<glm::ivec2> room;
    };

    /// Gives the painting thread a frame, once it is idle, which `keep` puts into its work.
    template <class Keep>
    void Start(const Frame& frame, Keep keep, glm::ivec2 size, std::optional<glm::ivec2> room, bool read) {
        std::unique_lock lock(mutex);
        WaitUntilIdle(lock);
        painter->Prepare(frame);
        keep(work.frame);
        work.size = size;
        work.room = room;
        work.read = read;
        busy = true;
        lock.unlock();
        changed.notify_all();
    }

    void Stop() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        SDL_WaitThread(painting, nullptr);
    }

    void WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
        changed.wait(lock, [this] { return !busy; });
        if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    }

    /// Also until no frame is held.
    void WaitUntilShown(std::unique_lock<std::mutex>& lock) {
        changed.wait(lock, [this] { return !busy && !holding; });
        if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    }

    /// The painting thread's life.
    void Paint() {
        Finish([this] {
            if (SDL_GL_MakeCurrent(window.get(), context.get()) != 0) Fail("Cannot draw on a thread of its own");
            if (visible) SDL_GL_SetSwapInterval(1);
            const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
            const DrawingChoice choice = ChooseDrawingRoad(renderer ? renderer : "an unnamed device");
            painter.emplace(choice.road);
            if (choice.road == DrawingRoad::Hardware) {
                Log::Warning("Drawing on the hardware road, with {}x multisampling: {}", painter->TargetSamples(),
                             choice.reason);
            } else {
                Log::Warning("Drawing on the software road, smoothing edges on the processor: {}", choice.reason);
            }
        });
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return busy || stopping || (holding && smoothed); });
            if (busy) {
                lock.unlock();
                Finish([this] { PaintWork(); });
            } else if (holding) {
                // Smoothed, or to be shown before the thread stops.
                busy = true;
                lock.unlock();
                Finish([this] { FinishHeld(); });
            } else {
                break;
            }
            lock.lock();
        }
        lock.unlock();
        target.reset();
        painter.reset();
        SDL_GL_MakeCurrent(window.get(), nullptr);
    }

    /// Does a piece of work, keeps what it throws for the game's thread, and says that the thread is idle again.
    template <class Piece>
    void Finish(Piece piece) {
        std::exception_ptr thrown;
        try {
            if (painter || !failure) piece();
        } catch (...) {
            thrown = std::current_exception();
        }
        {
            const std::scoped_lock lock(mutex);
            if (thrown) failure = thrown;
            busy = false;
        }
        changed.notify_all();
    }

    void PaintWork() {
        try {
            PaintOrHold();
        } catch (...) {
            // The game's thread hears of the failure only once the held frame is out of the way.
            if (holding) FinishHeld();
            throw;
        }
    }

    void PaintOrHold() {
        const bool resized = !target || target->Size() != work.size;
        // A picture that is to be read is wanted at once.
        const bool hold = !work.read && painter->CanSplit(work.frame);
        // The held frame's overlay is yet to be painted with the textures as they were.
        if (holding && (resized || !hold || painter->Changes(held.overlay.triangles))) FinishHeld();
        if (resized) target.emplace(work.size, painter->TargetSamples());
        if (!hold) {
            painter->Paint(work.frame, *target);
            if (work.read) {
                work.picture = target->Read();
            } else {
                readBack += painter->BytesReadBack();
                Present(work.room);
            }
            return;
        }
        painter->PaintWorld(work.frame, *target);
        if (holding) {
            // The device paints this world while the held one is finished, rather than after.
            glFlush();
            FinishHeld();
        }
        {
            const std::scoped_lock lock(mutex);
            smoothed = false;
        }
        painter->BeginSmoothing(*target, [this] {
            {
                const std::scoped_lock lock(mutex);
                smoothed = true;
            }
            changed.notify_all();
        });
        readBack += painter->BytesReadBack();
        std::swap(held.overlay, work.frame.Overlay());
        held.frameSize = work.frame.Size();
        held.room = work.room;
        const std::scoped_lock lock(mutex);
        holding = true;
    }

    void FinishHeld() {
        {
            const std::scoped_lock lock(mutex);
            holding = false;
        }
        painter->EndSmoothing(held.overlay, held.frameSize, *target);
        Present(held.room);
    }

    /// Shows the picture in the middle of a window of the room's size, or off screen waits until it is complete.
    void Present(const std::optional<glm::ivec2>& room) {
        if (room) {
            target->CopyToWindow((*room - target->Size()) / 2, *room);
            SDL_GL_SwapWindow(window.get());
        } else {
            glFinish();
        }
    }

    const bool visible;
    std::mutex mutex;
    std::condition_variable changed;
    bool busy = true;  ///< Until the thread has started.
    bool stopping = false;
    bool holding = false;   ///< Written by the painting thread only.
    bool smoothed = false;  ///< The held frame's world is, or the last one's was.
    std::exception_ptr failure;
    Work work;
    Held held;
    std::optional<GlPainter> painter;
    std::optional<GlTarget> target;
    SDL_Thread* painting = nullptr;
};

Window::Window(Kind kind, const std::string& title, Vec2 size)
    : _kind(kind), _pictureSize(size), _backend(std::make_unique<Backend>(kind, title, size)) {
    KeepDriverLoaded();
    KeepFreedMemory();
}

Window::~Window() = default;

void Window::Show(Frame& frame) {
    if (_kind == Kind::Offscreen) return _backend->Hand(frame, frame.Size(), std::nullopt);
    glm::ivec2 room;
    SDL_GL_GetDrawableSize(_backend->window.get(), &room.x, &room.y);
    _backend->Hand(frame, Fit(_pictureSize, room), room);
}

void Window::Finish() { _backend->Finish(); }

std::uint64_t Window::BytesReadBack() const { return _backend->readBack; }

DrawingRoad Window::Road() const { return _backend->Road(); }

float Window::Magnification() const {
    if (_kind == Kind::Offscreen) return 1;
    glm::ivec2 room;
    SDL_GL_GetDrawableSize(_backend->window.get(), &room.x, &room.y);
    return Fit(_pictureSize, room).x / _pictureSize.x;
}

Bitmap Window::Capture(const Frame& frame) {
    Bitmap picture = _backend->Read(frame);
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

void Window::SetIcon(const Bitmap& picture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(picture.pixels.data()), picture.width, picture.height, 32,
        picture.width * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(_backend->window.get(), surface);
    SDL_FreeSurface(surface);
}
