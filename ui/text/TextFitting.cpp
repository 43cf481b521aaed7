/*
 * Changes a label step by step and measures it again after each step through the caller's test.
 */
#include "ui/text/TextFitting.h"

#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace TextFitting {

void ShrinkFont(Text& label, int minFontSize, const Test& fits) {
    while (label.FontSize() > minFontSize && !fits()) {
        // The clamp keeps a fractional size from passing the limit: 20.5 goes to 20, not 19.5.
        label.SetFontSize(std::max<float>(label.FontSize() - 1, minFontSize));
    }
}

void GrowFont(Text& label, int maxFontSize, const Test& fits) {
    while (label.FontSize() < maxFontSize) {
        const float fitting = label.FontSize();
        label.SetFontSize(std::min<float>(fitting + 1, maxFontSize));
        // The size that failed is already set, so the last good one is put back. The starting size
        // itself is not tested.
        if (!fits()) return label.SetFontSize(fitting);
    }
}

void Cut(Text& label, const Test& fits) {
    // Decoded first, so that pop_back takes a whole code point and not one byte of it. A text that
    // fits at once is left without dots.
    std::u32string kept = utf8::Decode(label.GetText());
    while (!kept.empty() && !fits()) {
        kept.pop_back();
        label.SetText(utf8::Encode(kept) + "...");
    }
}

}  // namespace TextFitting
