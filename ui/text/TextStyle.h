/// The look of a text in each language, and the file that holds one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Text.h"

struct TextStyleItem {
    /// Of a shadow or an outline.
    struct EffectSettings {
        Color effectColor{0, 0, 0, 0.5f};
        Vec2 effectDistance{1, -1};
        bool useGraphicAlpha = true;

        Color EffectColor() const { return effectColor; }
        Vec2 EffectDistance() const { return effectDistance; }
        bool UseGraphicAlpha() const { return useGraphicAlpha; }
    };

    struct GradientSetting {
        Color topColor = Color::Black;
        Color bottomColor = Color::White;

        Color TopColor() const { return topColor; }
        Color BottomColor() const { return bottomColor; }
    };

    int minFontSize = 20;
    int maxFontSize = 25;
    std::shared_ptr<::Font> font;  ///< None is the built-in font.
    ::FontStyle fontStyle = ::FontStyle::Normal;
    Color fontColor = Color::White;
    bool isUseShadow = false;
    EffectSettings shadowSettings;
    bool isUseOutline = false;
    EffectSettings outlineSettings;
    bool isUseGradient = false;
    GradientSetting gradientSettings;
    /// The text's own outline and drop, which its letters are painted with: smoother than the mesh effects.
    TextLook rim;
    float characterSpacing = 0;  ///< Added after each character, in font sizes.

    int MinFontSize() const { return minFontSize; }
    int MaxFontSize() const { return maxFontSize; }
    const std::shared_ptr<::Font>& Font() const { return font; }
    ::FontStyle FontStyle() const { return fontStyle; }
    Color FontColor() const { return fontColor; }
    void SetFontColor(Color color) { fontColor = color; }
    bool IsUseShadow() const { return isUseShadow; }
    const EffectSettings& ShadowSettings() const { return shadowSettings; }
    bool IsUseOutline() const { return isUseOutline; }
    const EffectSettings& OutlineSettings() const { return outlineSettings; }
    bool IsUseGradient() const { return isUseGradient; }
    const GradientSetting& GradientSettings() const { return gradientSettings; }
};

struct TextStyle {
    struct LocalizationStylePair {
        std::string language;  ///< Exactly as Localization names it.
        TextStyleItem style;

        const std::string& Language() const { return language; }
        const TextStyleItem& Style() const { return style; }
    };

    TextStyleItem defaultStyle;
    std::vector<LocalizationStylePair> localizationStyle;

    /// That of the first pair for the language, or else the default.
    TextStyleItem& GetTextStyleItem(std::string_view language);
};

struct TextStyleDataAsset {
    std::string name;
    TextStyle style;

    const TextStyle& Style() const { return style; }

    /// Reads the form that assets/TextStyles/README.md describes. Throws, naming the style, if anything is wrong.
    static TextStyleDataAsset Parse(std::string name, std::string_view json);
};
