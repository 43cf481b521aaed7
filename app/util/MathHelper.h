/// Single-precision angles and an unclamped interpolation.
#pragma once

namespace Ryx::MathHelper {

inline constexpr float Pi = 3.1415927f;
inline constexpr float HalfPi = 1.5707964f;

constexpr float Lerp(double from, double to, double step) { return static_cast<float>((to - from) * step + from); }

}  // namespace Ryx::MathHelper
