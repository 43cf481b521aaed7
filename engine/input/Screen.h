/// The screen as the game sees it, in pixels from the bottom left. A window of another size shows it scaled.
#pragma once

#include "engine/math/Rect.h"

namespace Screen {
inline constexpr int Width = 540;
inline constexpr int Height = 960;
/// That of a phone held in one hand, so that distances given in millimetres feel right.
inline constexpr float Dpi = 200;

inline Vec2 Size() { return {Width, Height}; }
/// The part that no notch covers: all of it, unless set.
Rect SafeArea();
void SetSafeArea(Rect area);
/// While true, the system's screen saver is held off.
bool KeepAwake();
void SetKeepAwake(bool awake);
}  // namespace Screen
