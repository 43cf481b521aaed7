/*
 * Calls Advance in each animate phase while the component is enabled, with the time of the clock
 * chosen at that moment.
 */
#include "engine/animation/AnimationDriver.h"

#include "engine/animation/AnimatePhase.h"

void AnimationDriver::OnEnable() {
    _frames = EveryAnimatePhase(*this, [this] { Advance(Time::Delta(clock)); });
}

void AnimationDriver::OnDisable() { _frames.Dispose(); }

void AnimationDriver::Raise(const std::vector<ClipEvent>& events) {
    for (const ClipEvent& event : events) OnClipEvent(event.name).Invoke(event.argument);
}
