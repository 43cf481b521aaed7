/// Aids for a scene in which patterns are laid out by hand.
#pragma once

#include "engine/scene/Component.h"
#include "minigames/runner/ObstaclePatternData.h"

namespace Zavrik {

/// Holds the pieces of the pattern that is being worked on.
class PatternGenerator : public Component {
public:
    bool generatePattern = false;  // Springs back like a button.
    ObstaclePattern savedPattern;

    void SavePattern() {}
    /// Recycles every piece below this.
    void Clean();

    void OnFrame() override { generatePattern = false; }
};

/// Marks the object under which a pattern is laid out.
class PatternCreator : public Component {};

}  // namespace Zavrik
