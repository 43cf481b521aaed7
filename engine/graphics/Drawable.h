#pragma once

#include "engine/scene/Component.h"

class Camera;
class DrawQueue;

/// A component that puts triangles into the picture while it is active and enabled: a renderer, a canvas, a particle
/// system. It is asked only when a frame is really drawn, so Submit must change nothing that the game can notice.
class Drawable : public Component {
public:
    /// True for what is painted over all cameras, in screen pixels. No camera is shown it then.
    virtual bool IsOverlay() const { return false; }
    /// By default, whether the camera's culling mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Called once for each camera that sees it, or once for the overlay.
    virtual void Submit(DrawQueue& queue) = 0;
};
