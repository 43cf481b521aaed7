/// Lets a scroll view ask for its preferred size while that fits the parent, and makes it a scroll box once it does
/// not.
#pragma once

#include "engine/ui/LayoutElement.h"

class ScrollView;

/// Switches a scroll view on or off, together with its viewport's masks and its vertical scrollbar.
void SwitchScrolling(ScrollView& view, bool enabled);

/// Sits on the scroll view's object, and decides anew in each frame.
class ScrollLayoutElement : public LayoutElement {
public:
    bool isVertical = false;
    /// What it asks for while it scrolls.
    float scrollPreferredHeight = 100;
    float scrollPreferredWidth = 100;

    // Along its axis.
    float ParentSize() const { return Layout().ParentLayout()->Size()[OwnAxis()]; }
    float PreferredValue() const;
    float CurrentValue() const { return Layout().Size()[OwnAxis()]; }
    float CurrentPosition() const { return Layout().AnchoredPosition()[OwnAxis()]; }

    /// Switching it off scrolls back to the start.
    void SetScrollState(bool enabled);

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void OnEnable() override;
    void OnFrame() override;

private:
    LayoutAxis OwnAxis() const { return isVertical ? Vertical : Horizontal; }

    bool _isScrollEnabled = false;
};
