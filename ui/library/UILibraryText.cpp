/*
 * On each layout pass the rectangle is fitted first, within its limits, and the font size is
 * changed only when the text is too small or too large for those limits in both directions.
 */
#include "ui/library/UILibraryText.h"

#include "engine/ui/Text.h"
#include "ui/library/UILibraryLayoutManager.h"
#include "ui/text/TextFitting.h"

void UILibraryText::OnEnable() {
    _layoutPasses = UILibraryLayoutManager::instance()->onInitializeLayout.Subscribe([this] { OnInitializeLayout(); });
}

void UILibraryText::CheckText() {
    Text& label = *GetComponent<Text>();
    // Rounded up, or the last word would wrap for the sake of a fraction.
    const int wantedWidth = CeilToInt(label.PreferredWidth());
    const int width = Clamp(wantedWidth, minWidth, maxWidth);
    Layout().SetSizeAlong(Horizontal, width);
    // Asked for only after the width is set, because the wrapping, and with it the height, depends
    // on the width.
    const int wantedHeight = CeilToInt(label.PreferredHeight());
    const int height = Clamp(wantedHeight, minHeight, maxHeight);
    Layout().SetSizeAlong(Vertical, height);

    // Both are smaller only when both minimums applied: a text of 60 by 30 in a box of 100 by 50
    // has room to grow.
    if (wantedWidth < width && wantedHeight < height) {
        TextFitting::GrowFont(label, maxFontSize, [&] { return label.PreferredHeight() < height; });
    } else if (wantedWidth > width && wantedHeight > height) {
        const auto fits = [&] { return label.PreferredHeight() <= height; };
        TextFitting::ShrinkFont(label, minFontSize, fits);
        // Comes last, for text that is still too high at the smallest font size.
        TextFitting::Cut(label, fits);
    }
}
