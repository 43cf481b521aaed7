/*
 * Fits the button to its label and then the label to the button. Every layout pass of the manager
 * runs CheckText, which fixes the width first, adjusts the font to it and finally applies the
 * width to the parts. A newly localized text only asks the manager for another pass.
 */
#include "ui/library/UILibraryButton.h"

#include "engine/ui/Text.h"
#include "ui/library/UILibraryLayoutManager.h"
#include "ui/text/TextFitting.h"

void UILibraryButton::OnEnable() {
    _layoutPasses = UILibraryLayoutManager::instance()->onInitializeLayout.Subscribe([this] { CheckText(); });
    if (!buttonText) buttonText = Object().GetComponentInChildren<Text>();
    buttonText->SetText(text);
}

void UILibraryButton::OnTextLocalized() { UILibraryLayoutManager::instance()->ReInitialize(); }

// In whole units like the button's own width, or a label would be cut for the sake of a fraction.
int UILibraryButton::LabelWidth() const { return CeilToInt(buttonText->PreferredWidth()); }

int UILibraryButton::ChooseWidth() const {
    const int margins = 2 * textLeftRightReservedWidth;
    const int needed = LabelWidth() + margins;
    // With widths of 100 to 300 and 10 reserved on either side, a label of 80 gives 100 and one of
    // 190 gives 200.
    const int width = RoundToInt(Lerp(minWidth, maxWidth, InverseLerp(minWidth - margins, maxWidth, LabelWidth())));
    // That label of 190 needs 210, so the button widens to 210. A label that needs more than
    // maxWidth keeps the interpolated width, and its font has to shrink.
    return needed > width && needed <= maxWidth ? needed : width;
}

void UILibraryButton::CheckText() {
    text = buttonText->GetText();
    const int width = ChooseWidth();
    // Measures the label anew at each call, so that the font helpers can test every size they try
    // against the same width.
    const auto fits = [&] { return LabelWidth() <= width - 2 * textLeftRightReservedWidth; };

    if (fits()) {
        TextFitting::GrowFont(*buttonText, maxFontSize, fits);
    } else {
        TextFitting::ShrinkFont(*buttonText, minFontSize, fits);
        if (buttonText->FontSize() < maxFontSize) TextFitting::Cut(*buttonText, fits);
    }
    for (const auto& part : Object().GetComponentsInChildren<LayoutTransform>()) part->SetSizeAlong(Horizontal, width);
}
