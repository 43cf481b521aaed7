/// The lettering of the UI.
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/UIPalette.h"

namespace kit {

/// What a label says: a text as it stands, or a Term.
struct Words {
    std::string text;
    bool isKey = false;

    Words(std::string text = {}) : text(std::move(text)) {}
    Words(const char* text) : text(text) {}
};

/// The translation of a key of the text sheet, which follows changes of language.
Words Term(std::string key);

/// Every label shrinks to fit its rectangle, as far as half its size, and is cut with an ellipsis after that.
struct Lettering {
    float size = 46;
    Color color = UIPalette::Ink;
    bool outlined = false;  ///< Heavy letters with an ink rim and a drop: they read on any ground.
    bool wraps = false;
    Alignment alignment = Alignment::MiddleCenter;

    Lettering Sized(float newSize) const;
    Lettering Colored(Color newColor) const;
    Lettering Aligned(Alignment newAlignment) const;
    Lettering Wrapped() const;
    Lettering FlushLeft() const { return Aligned(Alignment::MiddleLeft); }
    Lettering FlushRight() const { return Aligned(Alignment::MiddleRight); }
};

namespace Style {
inline constexpr Lettering Huge{.size = 200, .color = UIPalette::White, .outlined = true};
inline constexpr Lettering Title{.size = 84, .color = UIPalette::White, .outlined = true};
inline constexpr Lettering Heading{.size = 58, .color = UIPalette::White, .outlined = true};
inline constexpr Lettering Tag{.size = 38, .color = UIPalette::White, .outlined = true};
// For light panels.
inline constexpr Lettering Body{.size = 52, .wraps = true};
inline constexpr Lettering Line{.size = 48};
inline constexpr Lettering Caption{.size = 38, .color = UIPalette::Slate, .wraps = true};
}  // namespace Style

/// The ink rim and drop of outlined lettering, or the same in another colour.
TextLook Rim(Color color = UIPalette::Ink);

Text& Label(SceneObject& parent, std::string name, const Words& words, const Lettering& style,
            const Place& place = Fill());
/// Gives any text, also of a subclass, the kit's lettering.
void Letter(Text& label, const Words& words, const Lettering& style);
/// Lettering in the 3D scene, `size` world units to the font size, fitted into `box` if that is given.
WorldText& WorldLabel(SceneObject& parent, std::string name, const Words& words, const Lettering& style, float size,
                      Vec3 position = {}, Vec2 box = {});

}  // namespace kit
