#pragma once

#include "engine/ui/LayoutController.h"

/// Sizes its object to what the layout elements on it ask for.
class ContentSizeFitter : public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetLayout(LayoutAxis axis) override;
};
