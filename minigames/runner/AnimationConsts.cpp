/*
 * Tells whether an animator is still busy with its current state, or with one particular state
 * given by name.
 */
#include "minigames/runner/AnimationConsts.h"

#include "engine/animation/Animator.h"

namespace Zavrik {

bool IsPlaying(const Animator& animator) {
    const AnimatorStateInfo state = animator.CurrentState();
    // A state 0.5 seconds long stops counting as playing at normalised time 0.5, halfway through.
    return state.length > state.normalizedTime;
}

bool IsPlaying(const Animator& animator, std::string_view state) {
    return animator.IsInState(state) && IsPlaying(animator);
}

}  // namespace Zavrik
