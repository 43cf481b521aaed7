/*
 * Makes its tween when first needed, and again if that one is no longer active.
 */
#include "engine/tween/TweenAnimation.h"

void TweenAnimation::OnStart() {
    if (playOnStart) Play();
}

const Tween& TweenAnimation::Made() {
    if (make && !_tween->IsActive()) _tween = make(Object()).KeepWhenComplete();
    return *_tween;
}
