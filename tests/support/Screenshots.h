/// Draws a test's world off screen, for tests that check pixels or leave a picture to look at.
#pragma once

#include <cstdlib>

#include "engine/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Window.h"
#include "engine/input/Screen.h"
#include "engine/storage/Files.h"

/// Becomes the world's graphics device, and starts OpenGL only when something is drawn.
class Screenshots {
public:
    Screenshots() {
        World::Use<Graphics>().SetDevice([this]() -> GraphicsDevice& {
            if (!_window) _window.emplace(Window::Kind::Offscreen, "", Screen::Size());
            return *_window;
        });
    }

    static Bitmap Take() { return World::Use<Graphics>().Capture(); }

    /// As NAME.png in the folder that ZAVRIK_SHOTS names, if it is set.
    static void Save(const std::string& name) {
        if (const char* folder = std::getenv("ZAVRIK_SHOTS")) {
            std::ignore = Files::Write(std::filesystem::path(folder) / (name + ".png"), Take().EncodePng());
        }
    }

private:
    std::optional<Window> _window;
};
