#pragma once

#include "engine/ui/UIComponent.h"

/// A component that sets rectangles during layout: widths first, then heights.
class LayoutController : public UIComponent {
public:
    void SetLayoutHorizontal() { SetLayout(Horizontal); }
    void SetLayoutVertical() { SetLayout(Vertical); }
    virtual void SetLayout(LayoutAxis axis) = 0;

    /// To be called after changing a field of a controller that has already run.
    void SetDirty();
    /// The engine calls this every frame.
    void MarkIfTreeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint32_t _seenTreeVersion = 0;
};
