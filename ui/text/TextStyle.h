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
    };

    struct GradientSetting {
        Color topColor = Color::Black;
        Color bottomColor = Color::White;
    };

    int minFontSize = 20;
    int maxFontSize = 25;
    std::shared_ptr<Font> font;  ///< None is the built-in font.
    FontStyle fontStyle = FontStyle::Normal;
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
};

struct TextStyle {
    struct LocalizationStylePair {
        std::string language;  ///< Exactly as Localization names it.
        TextStyleItem style;
    };

    TextStyleItem defaultStyle;
    std::vector<LocalizationStylePair> localizationStyle;

    /// That of the first pair for the language, or else the default.
    TextStyleItem& GetTextStyleItem(std::string_view language);
};

struct TextStyleDataAsset {
    std::string name;
    TextStyle style;

    /// Reads the form that assets/TextStyles/README.md describes. Throws, naming the style, if anything is wrong.
    static TextStyleDataAsset Parse(std::string name, std::string_view json);
};
