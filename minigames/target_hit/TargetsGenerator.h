/// A target at a random place, which no run uses.
#pragma once

#include "engine/Engine.h"

namespace TargetHit {

/// Puts one target at a random place and size, in place of the last.
class TargetsGenerator : public Component {
public:
    static inline ClassWide<Ref<TargetsGenerator>> instance;

    Ref<SceneObject> targetTemplate;
    Vec2 targetScales{1, 1};
    Vec3 targetMinPos{1, 1, 1};
    Vec3 targetMaxPos{1, 1, 1};
    Ref<SceneObject> lastTarget;

    void SpawnTarget();
    Routine SpawnTargetDelayed();
    void OnScored(int /*score*/) {}

    void OnStart() override;

private:
    Subscription _scored;
};

}  // namespace TargetHit
