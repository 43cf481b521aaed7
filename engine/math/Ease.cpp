/*
 * Turns progress into a blend factor by way of small curve functions. ApplyEase settles both ends
 * first and then picks a curve for what lies between. Most families have one function for their
 * "in" form, from which Out and InOut derive the others, so a change to it alters all three.
 */
#include "engine/math/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;  // Goes a tenth of the way beyond.
constexpr float ElasticPeriod = 0.3f;

// Each family is given by its "in" form; the other two are mirror images of it.
using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * HalfTurn / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// Dips to about -0.1 near t = 0.42 before it climbs to 1.
float Back(float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); }
float Elastic(float t) { return Expo(t) * std::cos((t - 1) * 2 * HalfTurn / ElasticPeriod); }

/// Four parabolas, each half as wide and a quarter as high as the next.
float Bounce(float t) {
    // Half of the largest arc is 1 wide, and the whole ones after it are 1, 0.5 and 0.25. x runs
    // backwards, from 2.75 at the start to 0 at the end.
    constexpr float WidthInHalfArcs = 2.75f;
    const float x = (1 - t) * WidthInHalfArcs;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1 / 4.0f);
    if (x < 2.5f) return arc(2.25f, 1 / 16.0f);
    return arc(2.625f, 1 / 64.0f);
}

float Out(Shape in, float t) { return 1 - in(1 - t); }
// With Quad, 0.25 gives Quad(0.5) / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float ApplyEase(Ease ease, float progress) {
    const float t = progress;
    // The curves need not meet the ends themselves: Expo(0) is 2^-10, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Punch ? 0 : 1;

    switch (ease) {
        case Ease::Linear: return t;
        // The jump to 1 comes from the check for t >= 1 above.
        case Ease::Step: return 0;
        case Ease::SmoothStep: return t * t * (3 - 2 * t);
        // Expo(1 - t) fades from 1 while the sine swings around 0; at t = 0.075 the result is
        // about 0.59.
        case Ease::Punch: return Expo(1 - t) * std::sin(t * 2 * HalfTurn / ElasticPeriod);
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::InElastic: return Elastic(t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::InOutElastic: return InOut(Elastic, t);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return Out(Bounce, t);
        case Ease::InOutBounce: return InOut(Bounce, t);
    }
    return t;
}
