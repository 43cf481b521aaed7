#pragma once

#include <cstdint>

#include "engine/graphics/Bitmap.h"

class Frame;

/// Turns frames into pixels.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Draws the frame and shows it. It may take the frame's contents and leave others in their place, so the frame
    /// must be begun anew. It may return before the drawing is complete, and even let the next Show begin before
    /// this frame is shown, as long as frames are shown in turn and Finish and Capture wait for them.
    virtual void Show(Frame& frame) = 0;
    /// Returns when what it was last shown is drawn.
    virtual void Finish() {}
    /// How many of its own pixels Show spends on one of the frame's, along each side.
    virtual float Magnification() const { return 1; }
    /// Draws the frame at its own size, out of sight, and returns the picture.
    virtual Bitmap Capture(const Frame& frame) = 0;
    /// How many bytes it has read back from the device, in all, to show the frames it was shown; captures aside.
    virtual std::uint64_t BytesReadBack() const { return 0; }
};
