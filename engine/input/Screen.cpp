#include "engine/input/Screen.h"

#include "engine/core/ClassWide.h"

namespace Screen {
namespace {
ClassWide<Rect> safeArea{{0, 0, Width, Height}};
}

Rect SafeArea() { return *safeArea; }
void SetSafeArea(Rect area) { safeArea = area; }
}  // namespace Screen
