/// A stretch of track as a designer laid it out: which obstacles stand where, and when each starts to move.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "minigames/runner/Theme.h"

namespace Zavrik {

class ObstacleBase;

struct ObstaclePatternData {
    struct ObstaclePatternElement {
        struct ZBounds {
            float min = 0;
            float max = 0;
        };

        std::string tag;   // Of the obstacle's template. An unknown one is skipped without a word.
        Vec3 position{0};  // From the start of the pattern.
        Vec3 rotation{0};  // Euler degrees.
        float delay = 0;   // Seconds from its placement to its first move.
        float speed = 1;   // Only a record of the source obstacle: the template's speed is the one that counts.
        Zavrik::Difficulty difficulty = Zavrik::Difficulty::EASY;  // It is left out below this.
        Ref<ObstacleBase> obstacleReference;                       // The obstacle that it was recorded from.

        /// How far the source obstacle's renderers reach along the track, widened to include 0.
        ZBounds GetZBounds() const;
    };

    std::vector<ObstaclePatternElement> patternElements;
    float pathLength = 0;  // The next pattern starts this much further on.

    // For making patterns out of obstacles that stand in a scene.
    static ObstaclePatternData CreatePattern(const std::vector<Ref<ObstacleBase>>& obstacles);
    void Init(const std::vector<Ref<ObstacleBase>>& obstacles);

    /// A copy whose tags name `themeName` in place of any of the five sets. Its length is cut to a whole number.
    static ObstaclePatternData ConvertToTheme(const ObstaclePatternData& data, const std::string& themeName);
};

/// Shared, because the track tells patterns apart by identity when it avoids repeating one.
using ObstaclePattern = std::shared_ptr<const ObstaclePatternData>;

}  // namespace Zavrik
