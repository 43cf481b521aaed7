/// A container that takes the width of its entries at a fixed aspect ratio, and moves them along.
#pragma once

#include "engine/ui/UIComponent.h"

class UILibraryContentEntry : public UIComponent {
public:
    Vec2 GetDimensions() const { return Layout().Size(); }
    /// Widens `rect` to cover the entry. Its left edge becomes 0.
    void GrowRect(Rect& rect) const;
    void ApplyResizeFactor(float factorX, float factorY);
};

/// The keys E and D switch the scroll view on its object on and off.
class UILibraryContentContainer : public UIComponent {
public:
    /// Only their ratio counts.
    float referenceWidth = 1;
    float referenceHeight = 1;
    float minWidth = 100;  ///< Holds over `maxWidth`.
    float maxWidth = 500;
    /// Kept with the container's settings; its height follows from the width and the ratio.
    float minHeight = 100;
    float maxHeight = 500;

    void CheckContainer();
    /// Scrolling is switched only by SetScrollEnable.
    void CheckScrolling() {}
    /// Switching it off scrolls to the bottom.
    void SetScrollEnable(bool enable);

    void OnEnable() override;
    void OnDisable() override { _layoutPasses.Clear(); }
    void OnFrame() override;

private:
    float _targetRatio = 1;
    std::vector<Ref<UILibraryContentEntry>> _content;
    Lifetime _layoutPasses;
};
