#pragma once

#include "engine/ui/UIComponent.h"

/// Shows which part of a scroll view's content is in sight.
class Scrollbar : public UIComponent {
public:
    Ref<LayoutTransform> handleRect;  ///< Moves inside its parent.

    /// `position` runs from 0 at the left or bottom to 1; `size` is the share of the content that is in sight.
    void Show(LayoutAxis axis, float position, float size);
};
