/*
 * Folds a time into a span by holding, repeating or mirroring it.
 */
#include "engine/animation/Keyframe.h"

#include <cmath>

float WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    const auto repeat = [time](float period) { return time - std::floor(time / period) * period; };
    switch (mode) {
        case WrapMode::Loop: return repeat(length);
        // For length 2 and time 3, repeat(4) is 3 and the result 2 - |3 - 2| = 1, on the way back.
        case WrapMode::PingPong: return length - std::abs(repeat(2 * length) - length);
        case WrapMode::Clamp: break;
    }
    return std::clamp(time, 0.0f, length);
}
