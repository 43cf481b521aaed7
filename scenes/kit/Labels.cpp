#include "scenes/kit/Labels.h"

#include "engine/text/Font.h"
#include "scenes/kit/LocalizedLabel.h"

namespace kit {
namespace {

constexpr float SmallestShare = 0.5f;
constexpr float RimmedSpacing = 0.025f;  // Keeps rims from closing the gaps between letters.

}  // namespace

Words Term(std::string key) {
    Words words(std::move(key));
    words.isKey = true;
    return words;
}

Lettering Lettering::Sized(float newSize) const { return {newSize, color, outlined, wraps, alignment}; }
Lettering Lettering::Colored(Color newColor) const { return {size, newColor, outlined, wraps, alignment}; }
Lettering Lettering::Aligned(Alignment newAlignment) const { return {size, color, outlined, wraps, newAlignment}; }
Lettering Lettering::Wrapped() const { return {size, color, outlined, true, alignment}; }

TextLook Rim(Color color) {
    return {.outlineColor = color, .outlineWidth = 0.085f, .shadowColor = color, .shadowOffset = {0, -0.06f}};
}

Text& Label(SceneObject& parent, std::string name, const Words& words, const Lettering& style, const Place& place) {
    auto& label = place.ApplyTo(parent.AddChild(std::move(name))).Object().AddComponent<Text>();
    Letter(label, words, style);
    return label;
}

void Letter(Text& label, const Words& words, const Lettering& style) {
    label.SetSettings({
        .font = Font::Find(style.outlined ? "LeagueSpartan-ExtraBold" : "LeagueSpartan-SemiBold"),
        .fontSize = style.size,
        .alignment = style.alignment,
        .wrap = style.wraps,
        .overflow = TextOverflow::Ellipsis,
        .characterSpacing = style.outlined ? RimmedSpacing : 0,
        .bestFit = true,
        .minFontSize = style.size * SmallestShare,
    });
    label.SetColor(style.color);
    label.SetLook(style.outlined ? Rim() : TextLook());
    if (words.isKey) {
        label.Object().GetOrAddComponent<LocalizedLabel>().SetKey(words.text);
    } else {
        label.SetText(words.text);
    }
}

WorldText& WorldLabel(SceneObject& parent, std::string name, const Words& words, const Lettering& style, float size,
                      Vec3 position, Vec2 box) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    LayoutTransform::Of(object).SetSizeDelta(box);
    auto& label = object.AddComponent<WorldText>();
    Letter(label, words, style.Sized(size));
    if (box == Vec2(0)) {
        TextSettings unbounded = label.Settings();
        unbounded.wrap = unbounded.bestFit = false;
        unbounded.overflow = TextOverflow::Overflow;
        label.SetSettings(unbounded);
    }
    return label;
}

}  // namespace kit
