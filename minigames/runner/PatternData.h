/// A layout of the props that stand beside one stretch of track.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Zavrik {

class PoolableSceneObject;

struct PatternData {
    struct PatternElement {
        std::string tag;   // Of the prop's template.
        Vec3 position{0};  // From the start of the pattern.
        Vec3 rotation{0};  // Euler degrees.
        Vec3 scale{1};
    };

    std::vector<PatternElement> patternElements;

    // For making layouts out of props that stand in a scene.
    static PatternData CreatePattern(const std::vector<Ref<PoolableSceneObject>>& elements);
    void Init(const std::vector<Ref<PoolableSceneObject>>& elements);
};

}  // namespace Zavrik
