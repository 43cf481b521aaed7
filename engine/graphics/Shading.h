#pragma once

#include <algorithm>
#include <vector>

#include "engine/graphics/Atmosphere.h"

class Light;

/// The light of one frame, ready to be worked out at many vertices.
class Shading {
public:
    explicit Shading(const Daylight& daylight = {});

    void Add(const Light& light);

    /// What a colour is multiplied by at this place, on a face with this unit normal.
    [[gnu::always_inline]] Vec3 LightAt(Vec3 position, Vec3 normal) const {
        Vec3 light = glm::mix(_fromGround, _fromSky, normal.y * 0.5f + 0.5f);
        light += _sun * std::max(0.0f, glm::dot(normal, _towardsSun));
        if (!_lamps.empty()) AddLamps(light, position, normal);
        return light;
    }

private:
    void AddLamps(Vec3& light, Vec3 position, Vec3 normal) const;

    struct Lamp {
        Vec3 position;
        Vec3 color;
        float range;
    };

    Vec3 _towardsSun, _sun, _fromSky, _fromGround;
    std::vector<Lamp> _lamps;
};
