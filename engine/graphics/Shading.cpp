/*
 * Gathers the daylight and the lamps of a frame as plain numbers, from which LightAt sums the
 * light at a vertex. Add copies a light's position, colour and range, so moving the light
 * afterwards changes nothing here.
 */
#include "engine/graphics/Shading.h"

#include "engine/graphics/Light.h"

namespace {

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

Shading::Shading(const Daylight& daylight)
    : _towardsSun(Normalized(daylight.towardsSun)),
      _sun(Channels(daylight.sun)),
      _fromSky(Channels(daylight.fromSky)),
      _fromGround(Channels(daylight.fromGround)) {}

void Shading::Add(const Light& light) {
    _lamps.push_back({light.Object().Position(), Channels(light.color) * light.intensity, light.range});
}

void Shading::AddLamps(Vec3& light, Vec3 position, Vec3 normal) const {
    for (const Lamp& lamp : _lamps) {
        const Vec3 towardsLamp = lamp.position - position;
        const float distance = glm::length(towardsLamp);
        // Leaves out lamps too far away to count, and keeps both divisions from dividing by zero:
        // a range of 0 always ends here.
        if (distance >= lamp.range || distance == 0) continue;
        const float nearness = 1 - distance / lamp.range;
        // Halfway to the range, nearness is 0.5 and the lamp gives a quarter of its light.
        // Dividing the dot product by the distance makes it the cosine of the angle.
        light += lamp.color * (nearness * nearness * std::max(0.0f, glm::dot(normal, towardsLamp) / distance));
    }
}
