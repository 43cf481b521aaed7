/// Fits the rectangle and the font size of the label on its object to the text.
#pragma once

#include "engine/ui/UIComponent.h"

class UILibraryText : public UIComponent {
public:
    int minWidth = 100;
    int maxWidth = 500;
    int minHeight = 50;
    int maxHeight = 200;
    int minFontSize = 21;
    int maxFontSize = 50;

    void CheckText();
    void OnInitializeLayout() { CheckText(); }

    void OnEnable() override;
    void OnDisable() override { _layoutPasses.Dispose(); }

private:
    Subscription _layoutPasses;
};
