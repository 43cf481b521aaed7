/// A run of the drop-down game, with short ways to reach into it.
#pragma once

#include "engine/physics/PhysicsBody.h"
#include "minigames/drop_down/DropDownBall.h"
#include "minigames/drop_down/DropDownMinigameInstance.h"
#include "minigames/drop_down/DropDownPillarConstructor.h"
#include "minigames/drop_down/DropDownPlatform.h"
#include "minigames/drop_down/DropDownPlayerController.h"
#include "minigames/drop_down/ProtoSimpleScoring.h"
#include "minigames/framework/MinigameManager.h"
#include "tests/support/game/MinigamePlaythrough.h"

namespace DropDown {

// Looks the objects up in the live scene at each call and keeps none of them, so the same accessor
// serves after a replay. They dereference what they find, so Start has to come first.
class DropDownPlaythrough : public MinigamePlaythrough {
protected:
    void Start(uint64_t seed = 1) { StartRun("DropDown", seed); }

    static MinigameManager& Run() { return *FindComponent<MinigameManager>(); }
    static DropDownMinigameInstance& Game() { return **DropDownMinigameInstance::instance; }
    static DropDownBall& Ball() { return *Game().m_ballObject; }
    static PhysicsBody& BallBody() { return *Ball().m_rigidBody; }
    // The count that the choice of pillars goes by. It differs from the run's score, which takes
    // the multiplier but not the boost.
    static int LocalScore() { return Game().m_scoreManager->m_currentScore; }

    /// The pillars in play, from the top down.
    static std::vector<Ref<DropDownPillarConstructor>> Pillars() {
        auto pillars = FindComponents<DropDownPillarConstructor>();
        // Sorted by height, greatest first: a pillar at 0 comes before one at -32.
        std::ranges::sort(pillars, std::greater{}, [](const auto& p) { return p->Object().Position().y; });
        return pillars;
    }
};

}  // namespace DropDown
