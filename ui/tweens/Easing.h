/// Easing functions: each maps a linear step in 0..1 to an eased one.
#pragma once

namespace Ryx {

enum class EasingType { Step, Linear, Sine, Quadratic, Cubic, Quartic, Quintic };

namespace MathHelper {
inline constexpr float Pi = 3.14159265f;
inline constexpr float HalfPi = Pi / 2;
}  // namespace MathHelper

/// The functions that take an `EasingType` throw `std::invalid_argument` for an unknown one.
namespace Easing {

float EaseIn(double step, EasingType type);
float EaseOut(double step, EasingType type);
float EaseInOut(double step, EasingType type);
/// The first half follows `easeInType`, the second `easeOutType`.
float EaseInOut(double step, EasingType easeInType, EasingType easeOutType);
/// Blends from linear (acceleration 0) to a full ease-in (1) or ease-out (-1).
float Ease(double step, float acceleration, EasingType type);

namespace Sine {
float EaseIn(double step);
float EaseOut(double step);
float EaseInOut(double step);
}  // namespace Sine

namespace Power {
float EaseIn(double step, int power);
float EaseOut(double step, int power);
float EaseInOut(double step, int power);
}  // namespace Power

}  // namespace Easing
}  // namespace Ryx
