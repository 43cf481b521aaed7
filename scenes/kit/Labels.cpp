/*
 * Makes and styles text for the flat UI and for the 3D scene. Label and WorldLabel both add a
 * CustomText and pass it to Letter, which sets the layout and style first and the words last, as
 * they stand or through a LocalizedLabel for a key. Labels in the scene also get a canvas from
 * WorldCanvas.
 */
#include "scenes/kit/Labels.h"

#include "engine/ui/Canvas.h"
#include "scenes/kit/LocalizedLabel.h"
#include "ui/text/TextStyleManager.h"

namespace kit {
namespace {

/// Gives a label in the 3D scene its canvas when the label is made, after whatever its builder has added to it.
class WorldCanvasMaker : public Component {
public:
    void OnCreate() override { WorldCanvas(Object()); }
};

}  // namespace

Words Term(std::string key) {
    Words words(std::move(key));
    words.isKey = true;
    return words;
}

// These return changed copies, so the shared Style constants can be chained from. The values are
// listed by position and have to follow the order of Lettering's fields.
Lettering Lettering::Sized(float newSize) const { return {style, newSize, color, wraps, alignment}; }
Lettering Lettering::Colored(Color newColor) const { return {style, size, newColor, wraps, alignment}; }
Lettering Lettering::Aligned(Alignment newAlignment) const { return {style, size, color, wraps, newAlignment}; }
Lettering Lettering::Wrapped() const { return {style, size, color, true, alignment}; }

TextLook Rim(Color color) {
    const TextStyleItem* heavy = TextStyleManager::instance()->GetStyle(Style::Title.style, "");
    TextLook rim = heavy ? heavy->rim : TextLook();
    rim.outlineColor = rim.shadowColor = color;
    return rim;
}

CustomText& Label(SceneObject& parent, std::string name, const Words& words, const Lettering& style,
                  const Place& place) {
    auto& label = place.ApplyTo(parent.AddChild(std::move(name))).Object().AddComponent<CustomText>();
    Letter(label, words, style);
    return label;
}

void Letter(CustomText& label, const Words& words, const Lettering& style) {
    label.SetSettings({.alignment = style.alignment, .wrap = style.wraps, .overflow = TextOverflow::Ellipsis});
    label.styleName = style.style;
    label.ownFontSize = style.size;
    label.ownColor = style.color;
    label.fitsInLayoutPasses = false;
    label.UpdateTextStyle();
    // A label that had a key before keeps its LocalizedLabel when it gets plain words. That
    // component stops refreshing once the text differs from the translation it last showed.
    if (words.isKey) {
        label.Object().GetOrAddComponent<LocalizedLabel>().SetKey(words.text);
    } else {
        label.SetText(words.text);
    }
}

CustomText& WorldLabel(SceneObject& parent, std::string name, const Words& words, const Lettering& style, float size,
                       Vec3 position, Vec2 box) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    LayoutTransform::Of(object).SetSizeDelta(box);
    auto& label = object.AddComponent<CustomText>();
    object.AddComponent<WorldCanvasMaker>();
    Letter(label, words, style.Sized(size));
    // Without a box the rectangle has no area to wrap or shrink into, so the text is let out of
    // it. This has to follow Letter, which sets the wrapping and the ellipsis.
    if (box == Vec2(0)) {
        TextSettings unbounded = label.Settings();
        unbounded.wrap = unbounded.bestFit = false;
        unbounded.overflow = TextOverflow::Overflow;
        label.SetSettings(unbounded);
    }
    return label;
}

Canvas& WorldCanvas(SceneObject& label) {
    // An existing canvas is returned as it is, so asking early and the later WorldCanvasMaker
    // don't add two.
    if (const Ref<Canvas> canvas = label.GetComponent<Canvas>()) return *canvas;
    Assemble([&] { label.AddComponent<Canvas>().UseWorldSpace(); });
    return *label.GetComponent<Canvas>();
}

}  // namespace kit
