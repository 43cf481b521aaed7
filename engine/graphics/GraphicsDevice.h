#pragma once

#include "engine/graphics/Bitmap.h"

class Frame;

/// Turns frames into pixels.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Draws the frame and shows it. It may return before the drawing is complete, as long as the next Show or
    /// Capture waits for it; the frame's contents are its own to keep from the moment it is called.
    virtual void Show(const Frame& frame) = 0;
    /// Returns when what it was last shown is drawn.
    virtual void Finish() {}
    /// How many of its own pixels Show spends on one of the frame's, along each side.
    virtual float Magnification() const { return 1; }
    /// Draws the frame at its own size, out of sight, and returns the picture.
    virtual Bitmap Capture(const Frame& frame) = 0;
};
