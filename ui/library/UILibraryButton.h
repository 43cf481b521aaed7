/// A button that fits its width and its font size to its label.
#pragma once

#include "engine/ui/UIComponent.h"

class Text;

class UILibraryButton : public UIComponent {
public:
    int minWidth = 100;
    int maxWidth = 500;
    int minFontSize = 21;
    int maxFontSize = 50;
    /// Kept with the button's settings; the fitting does not read them.
    int minThreshold = 500;
    int maxThreshold = 800;
    int textLeftRightReservedWidth = 15;  ///< On each side.
    std::string text;                     ///< Put into the label when the button is enabled.
    Ref<Text> buttonText;                 ///< The first below the button unless set.

    void CheckText();
    /// Has all widgets fitted again.
    void OnTextLocalized();

    void OnEnable() override;
    void OnDisable() override { _layoutPasses.Dispose(); }

private:
    int LabelWidth() const;
    int ChooseWidth() const;

    Subscription _layoutPasses;
};
