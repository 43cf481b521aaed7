#pragma once

#include <vector>

#include "engine/graphics/Atmosphere.h"

class Light;

/// The light of one frame, ready to be worked out at many vertices.
class Shading {
public:
    explicit Shading(const Daylight& daylight = {});

    void Add(const Light& light);

    /// What a colour is multiplied by at this place, on a face with this unit normal.
    Vec3 LightAt(Vec3 position, Vec3 normal) const;

private:
    struct Lamp {
        Vec3 position;
        Vec3 color;
        float range;
    };

    Vec3 _towardsSun, _sun, _fromSky, _fromGround;
    std::vector<Lamp> _lamps;
};
