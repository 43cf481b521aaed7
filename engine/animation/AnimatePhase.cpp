/*
 * Offers the animate phase as a stream: a system made on the first subscription emits once a
 * frame, and each step is guarded separately.
 */
#include "engine/animation/AnimatePhase.h"

#include "engine/World.h"
#include "engine/core/Guarded.h"
#include "engine/reactive/Subject.h"

namespace {

struct AnimatePhase : System {
    Subject<> steps;

    void OnAnimate() override { steps.Emit(); }
};

}  // namespace

Subscription EveryAnimatePhase(const Tracked& owner, std::function<void()> step) {
    return World::Use<AnimatePhase>().steps.Subscribe(
        [culprit = Ref(owner), step = std::move(step)] { Guarded(culprit, step); });
}
