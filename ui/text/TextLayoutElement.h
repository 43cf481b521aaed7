/// A layout element that gives the answers of the text on its object.
#pragma once

#include "engine/ui/Text.h"

// Passes layout questions on to the text found on the same object, which must have one, since the
// result is dereferenced unchecked. The text is looked up at each call and not kept.
class TextLayoutElement : public UIComponent, public ILayoutElement {
public:
    ::Text& Text() const { return *GetComponent<::Text>(); }
    LayoutTransform& Rect() const { return Layout(); }

    // For a CustomText this does the fitting itself, so it can change the font size and cut the
    // text.
    void CalculateLayoutInputHorizontal() override { Text().CalculateLayoutInputHorizontal(); }
    void CalculateLayoutInputVertical() override { Text().CalculateLayoutInputVertical(); }
    float MinWidth() const override { return Text().MinWidth(); }
    float MinHeight() const override { return Text().MinHeight(); }
    float PreferredWidth() const override { return Text().PreferredWidth(); }
    float PreferredHeight() const override { return Text().PreferredHeight(); }
    float FlexibleWidth() const override { return Text().FlexibleWidth(); }
    float FlexibleHeight() const override { return Text().FlexibleHeight(); }
    int LayoutPriority() const override { return Text().LayoutPriority(); }
};
