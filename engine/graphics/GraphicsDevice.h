#pragma once

#include "engine/graphics/Bitmap.h"

class Frame;

/// Turns frames into pixels.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Draws the frame and shows it. Without a screen to show it on, it returns when the drawing is complete.
    virtual void Show(const Frame& frame) = 0;
    /// How many of its own pixels Show spends on one of the frame's, along each side.
    virtual float Magnification() const { return 1; }
    /// Draws the frame at its own size, out of sight, and returns the picture.
    virtual Bitmap Capture(const Frame& frame) = 0;
};
