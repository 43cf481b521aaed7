/// The lettering of the UI.
#pragma once

#include <optional>
#include <string>

#include "scenes/kit/Place.h"
#include "scenes/kit/UIPalette.h"
#include "ui/text/CustomText.h"

class Canvas;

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

/// A named text style of assets/TextStyles, which gives the font, the colour, the sizes and the rim, and what one
/// label varies of it. Every label shrinks to fit its rectangle as far as its style's smallest size, and is cut with
/// an ellipsis after that.
struct Lettering {
    const char* style = "Line";
    float size = 0;  ///< A largest size of its own, from which it shrinks by the same share; the style's when 0.
    std::optional<Color> color;  ///< The style's when none.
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
// Heavy white letters with an ink rim and a drop: they read on any ground.
inline constexpr Lettering Huge{.style = "Huge"};
inline constexpr Lettering Title{.style = "Title"};
inline constexpr Lettering Heading{.style = "Heading"};
inline constexpr Lettering Tag{.style = "Tag"};
// For light panels.
inline constexpr Lettering Body{.style = "Body", .wraps = true};
inline constexpr Lettering Line{.style = "Line"};
inline constexpr Lettering Caption{.style = "Caption", .wraps = true};
}  // namespace Style

/// The rim and drop of the heavy styles, in ink or in another colour.
TextLook Rim(Color color = UIPalette::Ink);

CustomText& Label(SceneObject& parent, std::string name, const Words& words, const Lettering& style,
                  const Place& place = Fill());
/// Gives a styled text the kit's lettering; it follows changes of language.
void Letter(CustomText& label, const Words& words, const Lettering& style);
/// Lettering in the 3D scene, on a canvas of its own, `size` world units to the font size, fitted into `box` if that
/// is given.
CustomText& WorldLabel(SceneObject& parent, std::string name, const Words& words, const Lettering& style, float size,
                       Vec3 position = {}, Vec2 box = {});
/// The canvas that paints a label in the 3D scene. It comes when the label is made, or at once when asked for.
Canvas& WorldCanvas(SceneObject& label);

}  // namespace kit
