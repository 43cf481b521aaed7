/*
 * Computes the wheels, warning bands and saw outlines that the sets' models are put together from.
 */
#include "scenes/runner/hazards/HazardModels.h"

namespace Zavrik {

Model Wheels(Color tyre, Color hub, float radius) {
    Model wheel;
    wheel.Cylinder(radius, 0.22f, tyre, 8);
    wheel.Cylinder(radius / 2, 0.26f, hub, 5);
    Model wheels;
    // Raised by its own radius, a wheel of any size touches the floor.
    wheels.Add(wheel).Turn(90, 0, 0).At(0.68f, radius, 0.68f).MirrorX().MirrorZ();
    return wheels;
}

Model WarningStripes(float width, float height, Color first, Color second) {
    // Rounding down stretches the stripes to fill the band: a width of 4.7 gets 7 at a pitch of
    // 0.67. The width must be at least 0.6, or the count is 0.
    const int count = static_cast<int>(width / 0.6f);
    const float pitch = width / static_cast<float>(count), third = pitch / 3, half = height / 2;
    Model band;
    band.Quad({width, height}, first);
    band.Cutout({{0, -half}, {third, half}, {pitch - third / 2, half}, {1.5f * third, -half}}, second)
        .At(-width / 2, 0, -0.008f)
        .Repeat(count, {pitch, 0, 0});
    return band;
}

std::vector<Vec2> SawOutline(float fromX, float toX, float height, int teeth) {
    constexpr float ToothHeight = 0.32f;
    const float pitch = (toX - fromX) / static_cast<float>(teeth);
    // The outline goes over the back first, then along the teeth, and closes at the tip where it
    // began.
    std::vector<Vec2> outline{{toX, ToothHeight}, {toX, height * 0.7f}, {fromX, height}};
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const float x = fromX + pitch * static_cast<float>(tooth);
        outline.insert(outline.end(), {{x, ToothHeight}, {x + pitch / 2, 0}});
    }
    return outline;
}

}  // namespace Zavrik
