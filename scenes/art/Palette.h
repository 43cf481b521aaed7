#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// The colours that all models are painted with, so that the eight games look like one.
namespace Palette {

inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Cream = Color::Hex(0xFFF3D9);
inline constexpr Color Cloud = Color::Hex(0xDDE4F2);
inline constexpr Color Silver = Color::Hex(0xB9C3D6);
inline constexpr Color Steel = Color::Hex(0x8490AB);
inline constexpr Color Slate = Color::Hex(0x565F7E);
inline constexpr Color Charcoal = Color::Hex(0x363A54);
inline constexpr Color Ink = Color::Hex(0x1F1D33);

inline constexpr Color Crimson = Color::Hex(0xB92645);
inline constexpr Color Red = Color::Hex(0xF0414A);
inline constexpr Color Coral = Color::Hex(0xFF7A66);
inline constexpr Color Pink = Color::Hex(0xFF9EBB);
inline constexpr Color Peach = Color::Hex(0xFFCBA0);
inline constexpr Color Orange = Color::Hex(0xFF9224);
inline constexpr Color Gold = Color::Hex(0xFFC233);
inline constexpr Color Yellow = Color::Hex(0xFFE259);
inline constexpr Color Lamplight = Color::Hex(0xFFF8C9);

inline constexpr Color Lime = Color::Hex(0xA5E04C);
inline constexpr Color Green = Color::Hex(0x4CC463);
inline constexpr Color Forest = Color::Hex(0x23925C);
inline constexpr Color Mint = Color::Hex(0x9CEBD2);
inline constexpr Color Teal = Color::Hex(0x22B8B0);
inline constexpr Color Cyan = Color::Hex(0x5CF0FF);
inline constexpr Color Sky = Color::Hex(0x8AD4FF);
inline constexpr Color Blue = Color::Hex(0x3D8BF2);
inline constexpr Color Navy = Color::Hex(0x2A3A8C);
inline constexpr Color Night = Color::Hex(0x1B1750);
inline constexpr Color Lilac = Color::Hex(0xB9A2F5);
inline constexpr Color Violet = Color::Hex(0x8660E0);
inline constexpr Color Plum = Color::Hex(0x5C3488);
inline constexpr Color Magenta = Color::Hex(0xF055C3);

inline constexpr Color Sand = Color::Hex(0xEDC584);
inline constexpr Color Wood = Color::Hex(0xCF9156);
inline constexpr Color Brown = Color::Hex(0x965A38);
inline constexpr Color Cocoa = Color::Hex(0x5E3828);
inline constexpr Color Brick = Color::Hex(0xCC5F4B);

/// A darker tone of the same colour; `amount` runs from 0 to 1. It leans towards blue, as shade does.
inline Color Shade(Color color, float amount = 0.15f) { return Lerp(color, Night, amount); }
/// A paler tone of the same colour.
inline Color Tint(Color color, float amount = 0.25f) { return Lerp(color, White, amount); }

}  // namespace Palette
