#include "engine/host/Host.h"

#include <SDL.h>

#include <optional>
#include <thread>

#include "engine/World.h"
#include "engine/core/Application.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Window.h"
#include "engine/host/FrameDigest.h"
#include "engine/host/FramePacer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {
using SteadyClock = std::chrono::steady_clock;

constexpr int HighestFrameRate = 60;
/// Without focus the game is paused. The world runs this often, for what goes on in real time (the network, the
/// saving of settings, a button that beckons), and a window that can be seen shows what of that moves. On a software
/// rasteriser a frame takes some 50 ms of processor time, so this keeps a window in the background under a quarter
/// of one core.
constexpr int UnfocusedFrameRate = 4;
constexpr int MouseFinger = 0, FirstScreenFinger = 2;

/// Turns the window's events into the engine's input, and follows whether the window can be seen and has focus. A
/// window that cannot be seen, hidden or minimised, has lost focus.
class EventReader {
public:
    EventReader(World& world, const Window& window) : _world(world), _window(window) {}

    void ReadAll() {
        for (SDL_Event event; SDL_PollEvent(&event);) Read(event);
    }

    bool IsVisible() const { return _visible; }
    bool IsFocused() const { return _visible && _focused; }
    /// Whether a frame should come at once: the focus is back, or the program is to end.
    bool IsUrgent() const { return IsFocused() || _world.QuitRequested(); }
    /// Whether the window lost what it showed, or changed its size, since the last call.
    bool TakeDamage() { return std::exchange(_damaged, false); }

private:
    void Read(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return _world.RequestQuit();
            case SDL_WINDOWEVENT: return ReadWindow(event.window);
            case SDL_MOUSEMOTION: return Input::MoveFinger(ToScreen(Vec2(event.motion.x, event.motion.y)), MouseFinger);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return ReadButton(event.button);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return ReadFinger(event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return ReadKey(event.key);
            case SDL_TEXTINPUT: return Input::Type(event.text.text);
        }
    }

    void ReadWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) _focused = true;
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) _focused = false;
        if (SDL_Window* window = SDL_GetWindowFromID(event.windowID)) {
            _visible = (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
        }
        switch (event.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: _damaged = true;
        }
        if (IsFocused() == _world.HasFocus()) return;
        if (!IsFocused()) Input::CancelFingers();
        _world.SetFocus(IsFocused());
    }

    void ReadButton(const SDL_MouseButtonEvent& event) {
        if (event.button == SDL_BUTTON_RIGHT || event.button == SDL_BUTTON_MIDDLE) {
            return Input::SetKey(event.button == SDL_BUTTON_RIGHT ? Key::MouseRight : Key::MouseMiddle,
                                 event.state == SDL_PRESSED);
        }
        if (event.button != SDL_BUTTON_LEFT) return;
        if (event.state == SDL_RELEASED) return Input::ReleaseFinger(MouseFinger);
        Input::PressFinger(ToScreen(Vec2(event.x, event.y)), MouseFinger);
    }

    void ReadFinger(const SDL_TouchFingerEvent& event) {
        const int finger = FirstScreenFinger + static_cast<int>(event.fingerId & 0xFFFF);
        const Vec2 position = ToScreen(Vec2(event.x, event.y) * _window.Size());
        if (event.type == SDL_FINGERDOWN) Input::PressFinger(position, finger);
        if (event.type == SDL_FINGERMOTION) Input::MoveFinger(position, finger);
        if (event.type == SDL_FINGERUP) Input::ReleaseFinger(finger);
    }

    void ReadKey(const SDL_KeyboardEvent& event) {
        const auto key = KeyNamed(SDL_GetKeyName(event.keysym.sym));
        if (!key || (event.repeat && key != Key::Backspace)) return;
        Input::SetKey(*key, event.state == SDL_PRESSED);
    }

    Vec2 ToScreen(Vec2 windowPoint) const { return _window.ToViewport(windowPoint) * Screen::Size(); }

    World& _world;
    const Window& _window;
    bool _visible = true;
    bool _focused = true;  ///< Until told otherwise: without a window manager, nothing gives a window focus.
    bool _damaged = false;
};

/// Waits for the next frame. Without focus, it reads the events as they come, and a frame is due as soon as the focus
/// is back or the window is closed.
double NextFrame(FramePacer& pacer, EventReader& events) {
    const bool focused = events.IsFocused();
    const int rate = focused ? Application::Current().targetFrameRate : UnfocusedFrameRate;
    const auto period = SpanOfSeconds(1.0 / std::clamp(rate, 1, HighestFrameRate));
    if (focused) return pacer.NextFrame(period, [](auto due) { std::this_thread::sleep_until(due); });
    return pacer.NextFrame(period, [&](auto due) {
        using std::chrono::milliseconds;
        for (auto now = SteadyClock::now(); now < due; now = SteadyClock::now()) {
            const auto wait = std::chrono::ceil<milliseconds>(due - now);
            if (SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count())) == 0) continue;
            events.ReadAll();
            if (events.IsUrgent()) return;
        }
    });
}

/// Draws every frame while the window has focus. Without it, a frame is shown only when it differs from the last
/// one shown or the window lost its picture; a window that cannot be seen is shown nothing.
class Painter {
public:
    Painter(Graphics& graphics, Window& window) : _graphics(graphics), _window(window) {}

    void Paint(EventReader& events) {
        const bool damaged = events.TakeDamage();
        if (!events.IsVisible()) return;
        if (events.IsFocused()) {
            _shown.reset();
            return _graphics.Draw();
        }
        Frame& frame = _graphics.Compose();
        const std::uint64_t digest = DigestOf(frame);
        if (digest == _shown && !damaged) return;
        _shown = digest;
        _window.Show(frame);
    }

private:
    Graphics& _graphics;
    Window& _window;
    std::optional<std::uint64_t> _shown;  ///< The digest of the frame last shown without focus.
};
}  // namespace

void RunInWindow(World& world, Window& window) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Graphics& graphics = World::Use<Graphics>();
    graphics.SetDevice(&window);

    EventReader events(world, window);
    FramePacer pacer;
    Painter painter(graphics, window);
    while (!world.QuitRequested()) {
        const double seconds = NextFrame(pacer, events);
        events.ReadAll();
        world.Frame(seconds);
        Screen::KeepAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        painter.Paint(events);
    }
}

#if __has_feature(address_sanitizer)
/// SDL leaves the tables of the desktop's message bus allocated, as other users in a process might need them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
#endif
