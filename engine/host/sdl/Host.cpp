#include "engine/host/Host.h"

#include <SDL.h>

#include <thread>

#include "engine/World.h"
#include "engine/core/Application.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Window.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {
using SteadyClock = std::chrono::steady_clock;

constexpr int HighestFrameRate = 60;
constexpr int MouseFinger = 0, FirstScreenFinger = 2;

/// Turns the window's events into the engine's input.
class EventReader {
public:
    EventReader(World& world, const Window& window) : _world(world), _window(window) {}

    void ReadAll() {
        for (SDL_Event event; SDL_PollEvent(&event);) Read(event);
    }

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
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) _world.SetFocus(true);
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::CancelFingers();
            _world.SetFocus(false);
        }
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
};

/// Holds frames to the target rate, and evens out the timer's jitter so that motion is smooth.
class FramePacer {
public:
    /// Waits until the next frame is due, and gives the seconds that it covers.
    double NextFrame() {
        const auto period =
            SpanOfSeconds(1.0 / std::clamp(Application::Current().targetFrameRate, 1, HighestFrameRate));
        const auto before = _frameTime;
        _frameTime += period;
        std::this_thread::sleep_until(_frameTime);
        if (SteadyClock::now() - _frameTime > period) _frameTime = SteadyClock::now();
        return std::chrono::duration<double>(_frameTime - before).count();
    }

private:
    SteadyClock::time_point _frameTime = SteadyClock::now();
};
}  // namespace

void RunInWindow(World& world, Window& window) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Graphics& graphics = World::Use<Graphics>();
    graphics.SetDevice(&window);

    EventReader events(world, window);
    FramePacer pacer;
    while (!world.QuitRequested()) {
        const double seconds = pacer.NextFrame();
        events.ReadAll();
        world.Frame(seconds);
        Screen::KeepAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        graphics.Draw();
    }
}

#if __has_feature(address_sanitizer)
/// SDL leaves the tables of the desktop's message bus allocated, as other users in a process might need them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
#endif
