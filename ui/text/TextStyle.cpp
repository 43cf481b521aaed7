/*
 * Reads a text style from JSON and picks the item for a language. Parse calls ReadStyle, which
 * reads the default item and one for each language through ReadItem and its helpers. A key that is
 * left out keeps the default from the struct, while a bad value throws, and Parse puts the style's
 * name in front of the message.
 */
#include "ui/text/TextStyle.h"

#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/text/Font.h"

namespace {

void Require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

Color ReadColor(const Json& owner, const char* key, Color fallback) {
    if (!owner.contains(key)) return fallback;
    std::string text = owner.at(key);
    // "#FF8000" becomes "#FF8000FF", so below the colour is 0xFF8000 and the alpha 255 / 255 = 1.
    if (text.size() == 7) text += "FF";
    // Checked before std::stoul, which would accept a sign or stop quietly at the first bad
    // character. Eight digits also fit exactly into 32 bits.
    Require(text.size() == 9 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos,
            std::string(key) + " is not #RRGGBB or #RRGGBBAA");
    const auto rgba = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
    return Color::Hex(rgba >> 8, (rgba & 255) / 255.f);
}

FontStyle ReadFontStyle(const Json& item) {
    const bool bold = item.value("bold", false);
    if (item.value("italic", false)) return bold ? FontStyle::BoldAndItalic : FontStyle::Italic;
    return bold ? FontStyle::Bold : FontStyle::Normal;
}

/// Whether the item has that effect.
bool ReadEffect(const Json& item, const char* key, TextStyleItem::EffectSettings& effect) {
    const Json* json = FindMember(item, key);
    if (!json) return false;
    effect.effectColor = ReadColor(*json, "color", effect.effectColor);
    effect.effectDistance = {json->value("x", effect.effectDistance.x), json->value("y", effect.effectDistance.y)};
    effect.useGraphicAlpha = json->value("useGraphicAlpha", effect.useGraphicAlpha);
    return true;
}

/// The rim's colour serves its outline and its drop alike.
TextLook ReadRim(const Json& item) {
    const Json* json = FindMember(item, "rim");
    if (!json) return {};
    const Color color = ReadColor(*json, "color", TextLook().outlineColor);
    // An item without a rim keeps the plain TextLook, but a rim that gives no width gets 0.085.
    TextLook rim{.outlineColor = color, .outlineWidth = json->value("width", 0.085f), .shadowColor = color};
    rim.shadowOffset = {json->value("x", rim.shadowOffset.x), json->value("y", rim.shadowOffset.y)};
    Require(rim.outlineWidth >= 0, "the rim's width is below 0");
    return rim;
}

bool ReadGradient(const Json& item, TextStyleItem::GradientSetting& gradient) {
    const Json* json = FindMember(item, "gradient");
    if (!json) return false;
    // Either end may be left out and then keeps its own default.
    gradient = {ReadColor(*json, "top", gradient.topColor), ReadColor(*json, "bottom", gradient.bottomColor)};
    return true;
}

TextStyleItem ReadItem(const Json& json) {
    TextStyleItem item;
    item.minFontSize = json.value("minFontSize", item.minFontSize);
    item.maxFontSize = json.value("maxFontSize", item.maxFontSize);
    // Defaults count too: an item that gives only a minFontSize of 30 is refused, because its
    // largest size is still 25. Equal sizes are allowed.
    Require(item.minFontSize <= item.maxFontSize, "minFontSize is above maxFontSize");
    if (json.contains("font")) {
        item.font = Font::Find(json.at("font").get<std::string>());
        // Leaving the font out is fine and means the built-in one, but a name that finds nothing
        // refuses the whole style.
        Require(item.font != nullptr, "there is no such font");
    }
    item.fontStyle = ReadFontStyle(json);
    item.fontColor = ReadColor(json, "color", item.fontColor);
    item.isUseShadow = ReadEffect(json, "shadow", item.shadowSettings);
    item.isUseOutline = ReadEffect(json, "outline", item.outlineSettings);
    item.isUseGradient = ReadGradient(json, item.gradientSettings);
    item.rim = ReadRim(json);
    item.characterSpacing = json.value("characterSpacing", item.characterSpacing);
    return item;
}

TextStyle ReadStyle(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    Require(json.has_value(), "it is not JSON");
    TextStyle style{.defaultStyle = ReadItem(*json)};
    if (const Json* languages = FindMember(*json, "languages")) {
        // Each language's item starts from the struct's defaults, not from the style's default
        // item, so it must repeat whatever it shares with that.
        for (const auto& entry : languages->items())
            style.localizationStyle.push_back({entry.key(), ReadItem(entry.value())});
    }
    return style;
}

}  // namespace

TextStyleItem& TextStyle::GetTextStyleItem(std::string_view language) {
    for (LocalizationStylePair& pair : localizationStyle) {
        // The match is exact, including case. The result refers into this style, so adding a pair
        // to the list can invalidate it.
        if (pair.language == language) return pair.style;
    }
    return defaultStyle;
}

TextStyleDataAsset TextStyleDataAsset::Parse(std::string name, std::string_view json) {
    try {
        // The name is copied, not moved, because the handler below still needs it when ReadStyle
        // throws.
        return {name, ReadStyle(json)};
    } catch (const std::exception& error) {
        // Whatever standard exception the reading threw leaves as a runtime_error, the type that
        // TextStyleManager::Init catches.
        throw std::runtime_error("Text style " + name + " is refused: " + error.what());
    }
}
