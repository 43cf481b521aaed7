/*
 * Sets one lowered flag on the goose's and the rocket's animators together, so the two poses
 * agree. The delayed raise waits for the player's appear time, read once at the start; without a
 * player it stays 1 second.
 */
#include "minigames/city_smash/GooseController.h"

#include "engine/animation/Animator.h"
#include "minigames/city_smash/AnimationConsts.h"
#include "minigames/city_smash/PlayerController.h"

namespace CitySmash {

void GooseController::OnStart() {
    if (const Ref<PlayerController> goose = *PlayerController::Instance) _transitionTime = goose->GooseAppearTime();
}

void GooseController::SetLowered(bool isLowered) {
    for (const Ref<Animator>& animator : {_gooseAnimator, _rocketAnimator}) {
        if (animator) animator->SetBool(AnimationConsts::ANIMATION_IdleLowered, isLowered);
    }
}

void GooseController::ResetGoose() { StartRoutine(RaiseLater()); }

Routine GooseController::RaiseLater() {
    co_await Seconds(_transitionTime);
    SetLowered(false);
}

}  // namespace CitySmash
