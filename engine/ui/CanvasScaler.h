#pragma once

#include <optional>

#include "engine/ui/Canvas.h"

/// Changes how the root canvas beside it scales. Without one, the whole reference canvas is kept on the screen.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution = Canvas::ReferenceSize;
    /// 0 keeps the reference width and 1 the height. None keeps both on the screen.
    std::optional<float> matchWidthOrHeight;
};
