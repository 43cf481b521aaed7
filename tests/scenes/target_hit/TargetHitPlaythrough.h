/// A run of the target-hit game, with short ways to reach into it.
#pragma once

#include "engine/physics/PhysicsBody.h"
#include "minigames/target_hit/GameController.h"
#include "minigames/target_hit/GameModel.h"
#include "minigames/target_hit/TargetZones.h"
#include "minigames/target_hit/ThrowController.h"
#include "minigames/target_hit/ThrowObjectController.h"
#include "tests/support/game/MinigamePlaythrough.h"
#include "tools/drive/players/TargetHitPlayer.h"

namespace TargetHit {

class TargetHitPlaythrough : public MinigamePlaythrough {
protected:
    void Start(uint64_t seed = 1) { StartRun("TargetHit", seed); }

    static GameController& Game() { return **GameController::instance; }
    static GameModel& Model() { return *GameModel::Instance(); }
    static ThrowController& Thrower() { return **ThrowController::instance; }
    static Flipping& Flipper() { return **Flipping::instance; }

    /// A knife on its way, not yet stuck or lost.
    static Ref<ThrowObjectController> FlyingKnife() {
        for (const auto& knife : Thrower().ThrowedList()) {
            if (knife && !knife->isTrigerred && !knife->isKilled && knife->Rb && !knife->Rb->isKinematic) return knife;
        }
        return nullptr;
    }

    /// Steps until that many flips have begun, and says whether they came within so many seconds.
    /// `onFlip` hears of each, as it begins.
    [[nodiscard]] bool StepUntilFlips(int count, double maxSeconds, const std::function<void(int)>& onFlip = {}) {
        int flips = 0;
        bool wasFlipping = false;
        return StepUntil(
            [&] {
                const bool flipping = Flipper().IsFlipping();
                if (flipping && !wasFlipping && onFlip) onFlip(flips + 1);
                flips += flipping && !wasFlipping;
                wasFlipping = flipping;
                return flips >= count;
            },
            maxSeconds);
    }
};

}  // namespace TargetHit
