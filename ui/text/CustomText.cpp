/*
 * Applies a style to a label and changes its font size, then its text, to make it fit. ChooseStyle
 * picks the style, UpdateTextStyle copies it into currentStyle and sets the look from it, and a
 * change of language runs that again. The layout passes go through Fit to ResizeFont, which
 * applies the style on first use; with fitsInLayoutPasses false, a caller or a language change has
 * to bring it.
 */
#include "ui/text/CustomText.h"

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "platform/localization/Localization.h"
#include "ui/text/TextFitting.h"
#include "ui/text/TextStyleManager.h"
#include "ui/widgets/UIGradient.h"

namespace {

/// The object's last effect of exactly this class, added or removed as `wanted` says.
template <class Effect>
Ref<Effect> KeepEffect(SceneObject& object, bool wanted) {
    Ref<Effect> last;
    for (const Ref<Effect>& candidate : object.GetComponents<Effect>()) {
        // An Outline is a kind of Shadow, so a search for shadows may return outlines too;
        // comparing the exact class keeps the two apart. Effects already switched off are passed
        // over, as they may be waiting for destruction.
        const Effect& effect = *candidate;
        if (typeid(effect) == typeid(Effect) && effect.Enabled()) last = candidate;
    }
    if (wanted) return last ? *last : object.AddComponent<Effect>();
    // It is destroyed only at the end of the frame, and must neither show nor be found until then.
    if (last) last->SetEnabled(false);
    Destroy(last);
    return {};
}

void Configure(const Ref<Shadow>& effect, const TextStyleItem::EffectSettings& settings) {
    if (!effect) return;
    effect->SetEffectColor(settings.effectColor);
    effect->SetEffectDistance(settings.effectDistance);
    effect->SetUseGraphicAlpha(settings.useGraphicAlpha);
}

}  // namespace

const TextStyleItem& CustomText::CurrentStyle() {
    if (!currentStyle) UpdateTextStyle();
    return *currentStyle;
}

const TextStyleItem& CustomText::ChooseStyle() {
    if (styleName.empty()) styleName = CustomStyleName;
    const std::string& language = Localization::Current().CurrentLanguage();
    if (styleName != CustomStyleName) {
        if (const TextStyleItem* named = TextStyleManager::instance()->GetStyle(styleName, language)) return *named;
        Log::Error("{} asks for the unknown text style {}", Describe(), styleName);
    }
    return customStyle.GetTextStyleItem(language);
}

void CustomText::UpdateTextStyle() {
    const TextStyleItem& style = currentStyle.emplace(ChooseStyle());
    SetFont(style.font ? style.font : Font::BuiltIn());
    SetColor(style.fontColor);
    SetFontStyle(style.fontStyle);

    if (const Ref<UIGradient> gradient = KeepEffect<UIGradient>(Object(), style.isUseGradient)) {
        gradient->SetTopColor(style.gradientSettings.topColor);
        gradient->SetBottomColor(style.gradientSettings.bottomColor);
    }
    Configure(KeepEffect<Outline>(Object(), style.isUseOutline), style.outlineSettings);
    Configure(KeepEffect<Shadow>(Object(), style.isUseShadow), style.shadowSettings);

    if (ownColor) SetColor(*ownColor);
    SetLook(style.rim);
    TextSettings settings = Settings();
    settings.characterSpacing = style.characterSpacing;
    if (!fitsInLayoutPasses) {
        const float largest = ownFontSize > 0 ? ownFontSize : static_cast<float>(style.maxFontSize);
        // With style sizes 20 to 25 and an own size of 50, the share is 0.8 and best fit works
        // between 40 and 50. A largest size of 0 gives a share of 1 instead of a division by zero.
        const float share = style.maxFontSize > 0 ? static_cast<float>(style.minFontSize) / style.maxFontSize : 1;
        settings.fontSize = largest;
        settings.bestFit = true;
        settings.minFontSize = largest * share;
    }
    SetSettings(settings);
    // Recorded after everything is set, so that OnLocalizeEvent can tell a later change by the
    // view from the look applied here.
    _appliedColor = GetColor();
    _appliedRim = Look();
}

void CustomText::OnLocalizeEvent() {
    const bool applied = currentStyle.has_value();
    const bool viewsColor = applied && GetColor() != _appliedColor, viewsRim = applied && Look() != _appliedRim;
    // Both are read before UpdateTextStyle, which overwrites them.
    const Color color = GetColor();
    const TextLook rim = Look();
    UpdateTextStyle();
    if (viewsColor) SetColor(color);
    if (viewsRim) SetLook(rim);
}

float CustomText::Needed(LayoutAxis axis) const {
    // Asks Text directly, because the overrides here answer with a stored result or a minimum, not
    // with what the text needs now.
    return axis == Horizontal ? Text::PreferredWidth() : Text::PreferredHeight();
}

float CustomText::ResizeFont(LayoutAxis axis, float target) {
    const TextStyleItem& style = CurrentStyle();
    // Starts from the largest size each time, so that a label shrunk earlier can grow again when
    // its text gets shorter.
    SetFontSize(style.maxFontSize);
    TextFitting::ShrinkFont(*this, style.minFontSize, [&] { return Needed(axis) <= target; });
    return Needed(axis);
}

float CustomText::Fit(LayoutAxis axis, int minimum, int limit) {
    // Take 100 to 200 and a text that needs 260 at its largest font and 150 at its smallest.
    // FirstResizeFont aims at 100, ends at the smallest font and asks for 150; FirstResizeRect
    // aims at 200 and stops at the first size that needs no more.
    const int target = resizePriority == ResizePriority::FirstResizeRect ? limit : minimum;
    if (ResizeFont(axis, target) < minimum) return minimum;
    TextFitting::Cut(*this, [&] { return Needed(axis) <= limit; });
    return Needed(axis);
}

void CustomText::CalculateLayoutInputHorizontal() {
    if (!fitsInLayoutPasses) return;
    if (Grows(RectResizeType::HeightConst)) calculatedPreferredWidth = Fit(Horizontal, minWidthField, maxWidth);
}

void CustomText::CalculateLayoutInputVertical() {
    if (!fitsInLayoutPasses) return;
    // The horizontal pass has done the fitting then. With None it is done here, and the limit
    // equals the minimum.
    if (Grows(RectResizeType::HeightConst)) return;
    const int limit = resizePriority == ResizePriority::None ? minHeightField : maxHeight;
    calculatedPreferredHeight = Fit(Vertical, minHeightField, limit);
}

float CustomText::PreferredWidth() const {
    if (!fitsInLayoutPasses) return Text::PreferredWidth();
    return Grows(RectResizeType::HeightConst) ? calculatedPreferredWidth : minWidthField;
}

float CustomText::PreferredHeight() const {
    if (!fitsInLayoutPasses) return Text::PreferredHeight();
    return Grows(RectResizeType::WidthConst) ? calculatedPreferredHeight : minHeightField;
}

void CustomText::OnEnable() {
    Text::OnEnable();
    // The callback holds a bare pointer to this label, so OnDisable has to drop the subscription.
    _languageChanges = Localization::Current().LanguageChanged().Subscribe([this] { OnLocalizeEvent(); });
}

void CustomText::OnDisable() {
    _languageChanges.Dispose();
    Text::OnDisable();
}
