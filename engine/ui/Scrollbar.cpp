/*
 * Turns a scroll position into handle anchors: size 0.25 at position 0.5 spans 0.375 to 0.625.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

void Scrollbar::Show(LayoutAxis axis, float position, float size) {
    size = std::clamp(size, 0.0f, 1.0f);
    const float start = std::clamp(position, 0.0f, 1.0f) * (1 - size);
    if (handleRect) handleRect->SetAnchorsAlong(axis, start, start + size);
}
