#pragma once

#include <memory>
#include <string>

#include "engine/graphics/DrawingRoad.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/math/Math.h"

/// The game's window and its OpenGL context. The picture keeps its shape, with black bars where the window has more.
class Window : public GraphicsDevice {
public:
    enum class Kind {
        Visible,
        Offscreen,  ///< Needs no display.
    };

    /// Starts the video system and throws one clear line if there is no display or no OpenGL ES 3. The device
    /// chooses the road, unless ZAVRIK_DRAWING does, and the log says which and why.
    Window(Kind kind, const std::string& title, Vec2 size);
    ~Window() override;

    void Show(Frame& frame) override;
    void Finish() override;
    float Magnification() const override;
    Bitmap Capture(const Frame& frame) override;
    std::uint64_t BytesReadBack() const override;

    /// The one the device took when the window opened.
    DrawingRoad Road() const;

    /// Turns a point of the window, as mouse events give it, into a fraction of the picture from its bottom left.
    Vec2 ToViewport(Vec2 windowPoint) const;
    /// In the units of mouse events.
    Vec2 Size() const;
    /// Where the desktop shows one, as in a title bar or a task switcher.
    void SetIcon(const Bitmap& picture);

private:
    struct Backend;

    Kind _kind;
    Vec2 _pictureSize;
    std::unique_ptr<Backend> _backend;
};
