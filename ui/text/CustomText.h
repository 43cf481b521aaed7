/// A label that takes its look from a named style, and shrinks, grows or is cut to fit.
#pragma once

#include <optional>

#include "engine/ui/Text.h"
#include "ui/text/TextStyle.h"

/// It works in layout passes, so it belongs in a layout group or beside a size fitter. Cutting changes the text itself.
class CustomText : public Text {
public:
    enum class ResizePriority {
        None,             ///< Fits the minimum height, and asks for the minimum sizes.
        FirstResizeFont,  ///< Grows only when the smallest font does not fit the minimum size.
        FirstResizeRect,  ///< Shrinks the font only when the largest size is not enough.
    };
    enum class RectResizeType { HeightConst, WidthConst };

    static constexpr auto CustomStyleName = "Custom";

    ResizePriority resizePriority = ResizePriority::None;
    RectResizeType rectResizeType = RectResizeType::WidthConst;
    int minHeightField = 100;
    int minWidthField = 100;
    int maxHeight = 200;
    int maxWidth = 200;
    /// A name that no style has is logged as an error, and gives `customStyle` too.
    std::string styleName = CustomStyleName;
    TextStyle customStyle;
    /// What one label varies of its style, kept through changes of language: a largest size of its own, with the
    /// smallest scaled alike, and a colour of its own.
    float ownFontSize = 0;
    std::optional<Color> ownColor;
    /// False leaves the fitting to the text's own best fit inside its rectangle, between the style's sizes, and the
    /// sizes it reports to those of a plain text: for labels that keep the place they are given.
    bool fitsInLayoutPasses = true;
    /// What the last layout passes asked for.
    float calculatedPreferredHeight = 0;
    float calculatedPreferredWidth = 0;
    /// The style's item applied last, if any has been.
    std::optional<TextStyleItem> currentStyle;

    /// Applies the style if that has not happened yet.
    const TextStyleItem& CurrentStyle();
    void UpdateTextStyle();
    /// Changes the custom style, and shows when that is next applied.
    void SetTextColor(Color c) { customStyle.GetTextStyleItem("").fontColor = c; }
    /// A colour or a rim that the label's view has given it since the last application stays the view's.
    void OnLocalizeEvent();

    /// Each takes the style's largest size that fits, or else its smallest, and returns what the text then needs.
    float ResizeFontToHeight(float targetHeight) { return ResizeFont(Vertical, targetHeight); }
    float ResizeFontToWidth(float targetWidth) { return ResizeFont(Horizontal, targetWidth); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return fitsInLayoutPasses ? minWidthField : Text::MinWidth(); }
    float MinHeight() const override { return fitsInLayoutPasses ? minHeightField : Text::MinHeight(); }
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const TextStyleItem& ChooseStyle();
    bool Grows(RectResizeType type) const { return resizePriority != ResizePriority::None && rectResizeType == type; }
    float Needed(LayoutAxis axis) const;
    float ResizeFont(LayoutAxis axis, float target);
    /// The length to ask for.
    float Fit(LayoutAxis axis, int minimum, int limit);

    Color _appliedColor;
    TextLook _appliedRim;
    Subscription _languageChanges;
};
