/*
 * Keeps the safe area, at first the full 540 by 960 screen, and the keep-awake flag for their
 * getters and setters.
 */
#include "engine/input/Screen.h"

#include "engine/core/ClassWide.h"

namespace Screen {
namespace {
ClassWide<Rect> safeArea{{0, 0, Width, Height}};
ClassWide<bool> keepAwake;
}  // namespace

Rect SafeArea() { return *safeArea; }
void SetSafeArea(Rect area) { safeArea = area; }
bool KeepAwake() { return *keepAwake; }
void SetKeepAwake(bool awake) { keepAwake = awake; }
}  // namespace Screen
