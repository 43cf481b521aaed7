/// A score event, and whatever can be its source.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace MinigameCommons {

class IMinigameScoresEmitter {
public:
    virtual ~IMinigameScoresEmitter() = default;

    /// Whether views show the multiplier with this source's score.
    virtual bool IsMultiplierNeeded() const = 0;
    virtual Vec3 GetEmitWorldPosition() const = 0;
    /// A word such as "distance" or "stone".
    virtual std::string GetEmitterType() const = 0;
};

}  // namespace MinigameCommons

using MinigameCommons::IMinigameScoresEmitter;

struct MinigameScoreData {
    int ScoreAmount = 0;  ///< Before the multiplier.
    Ref<IMinigameScoresEmitter> Emitter;
};
