/// The colours of the whole UI.
#pragma once

#include "engine/math/Color.h"

namespace UIPalette {

inline constexpr Color Ink = Color::Hex(0x2A1B54);    ///< Outlines, and text on light ground.
inline constexpr Color Night = Color::Hex(0x3F2C8C);  ///< Dark bars and backgrounds.
inline constexpr Color Slate = Color::Hex(0x7A6BA0);  ///< Quieter text on light ground.
inline constexpr Color Grey = Color::Hex(0xB9B5CF);
inline constexpr Color White = Color::White;
inline constexpr Color Cream = Color::Hex(0xFFF6E0);  ///< Panels.
inline constexpr Color Sand = Color::Hex(0xF6DFB4);   ///< Hollows in panels.

inline constexpr Color Green = Color::Hex(0x6BE030);   ///< The action to take.
inline constexpr Color Blue = Color::Hex(0x38B2FF);    ///< Other actions.
inline constexpr Color Red = Color::Hex(0xFF5262);     ///< Leaving, closing, danger.
inline constexpr Color Yellow = Color::Hex(0xFFD22E);  ///< Scores and prizes.
inline constexpr Color Orange = Color::Hex(0xFF962A);
inline constexpr Color Pink = Color::Hex(0xFF66B5);
inline constexpr Color Purple = Color::Hex(0x8F5FFF);
inline constexpr Color Sky = Color::Hex(0xBFE9FF);

inline constexpr Color Dim = Color::Hex(0x160C33, 0.72f);  ///< Over the game, behind a popup.
inline constexpr Color Shade = Ink.WithAlpha(0.6f);        ///< Behind a number over the game.

}  // namespace UIPalette
