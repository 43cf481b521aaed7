/*
 * Computes eased steps from two families of curves. The public functions hand Apply the sine and
 * power variants of their direction, and Apply picks by type; Step and Linear ignore the
 * direction. Ease builds on EaseIn and EaseOut and mixes their result with the plain step.
 */
#include "ui/tweens/Easing.h"

#include <cmath>
#include <stdexcept>

namespace Ryx::Easing {
namespace {

float Apply(double step, EasingType type, float (*sine)(double), float (*power)(double, int)) {
    switch (type) {
        case EasingType::Step: return step < 0.5 ? 0.0f : 1.0f;
        case EasingType::Linear: return static_cast<float>(step);
        case EasingType::Sine: return sine(step);
        case EasingType::Quadratic: return power(step, 2);
        case EasingType::Cubic: return power(step, 3);
        case EasingType::Quartic: return power(step, 4);
        case EasingType::Quintic: return power(step, 5);
    }
    throw std::invalid_argument("This easing type is not supported");
}

}  // namespace

float EaseIn(double step, EasingType type) { return Apply(step, type, Sine::EaseIn, Power::EaseIn); }

float EaseOut(double step, EasingType type) { return Apply(step, type, Sine::EaseOut, Power::EaseOut); }

float EaseInOut(double step, EasingType type) { return Apply(step, type, Sine::EaseInOut, Power::EaseInOut); }

float EaseInOut(double step, EasingType easeInType, EasingType easeOutType) {
    // The halves of the sine and power curves meet at 0.5, so changing between those types there
    // leaves no jump.
    return EaseInOut(step, step >= 0.5 ? easeOutType : easeInType);
}

float Ease(double step, float acceleration, EasingType type) {
    if (acceleration == 0) return static_cast<float>(step);
    const double eased = acceleration > 0 ? EaseIn(step, type) : EaseOut(step, type);
    // At step 0.5 with Quadratic and acceleration 0.5, eased is 0.25 and the result 0.375. An
    // acceleration beyond 1 or -1 goes past the eased curve.
    return static_cast<float>((eased - step) * std::abs(acceleration) + step);
}

float Sine::EaseIn(double step) {
    return static_cast<float>(std::sin(step * MathHelper::HalfPi - MathHelper::HalfPi) + 1);
}

float Sine::EaseOut(double step) { return static_cast<float>(std::sin(step * MathHelper::HalfPi)); }

float Sine::EaseInOut(double step) {
    return static_cast<float>((std::sin(step * MathHelper::Pi - MathHelper::HalfPi) + 1) * 0.5);
}

float Power::EaseIn(double step, int power) { return static_cast<float>(std::pow(step, power)); }

float Power::EaseOut(double step, int power) { return static_cast<float>(1 - std::pow(1 - step, power)); }

float Power::EaseInOut(double step, int power) {
    const double doubled = 2 * step;
    if (doubled < 1) return static_cast<float>(0.5 * std::pow(doubled, power));
    // The second half is the first turned about the middle: with power 3, step 0.25 gives 0.0625
    // and 0.75 gives 0.9375.
    return static_cast<float>(1 - 0.5 * std::pow(2 - doubled, power));
}

}  // namespace Ryx::Easing
