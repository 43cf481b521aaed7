#pragma once

#include "engine/ui/UIComponent.h"

/// A component that sets rectangles during layout: widths first, then heights.
class LayoutController : public UIComponent {
public:
    void SetLayoutHorizontal() { SetLayout(Horizontal); }
    void SetLayoutVertical() { SetLayout(Vertical); }
    virtual void SetLayout(Axis axis) = 0;

    /// To be called after changing a field of a controller that has already run.
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};
