/*
 * Runs a state machine whose states play one clip or a blend of two. Advance takes at most one due
 * transition, moves the time on, shows the pose and then raises the clip events passed. Time is
 * counted in lengths of the current mixture since the state was entered; it is not wrapped, and
 * falls below zero when playing backwards.
 */
#include "engine/animation/Animator.h"

#include <stdexcept>

#include "engine/core/Log.h"

float Animator::GetFloat(const std::string& name, float fallback) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? fallback : found->second;
}

void Animator::Play(std::string_view state) {
    // Asking for the current state leaves it running; the overload with a time restarts it.
    if (!IsInState(state)) Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const auto index = graph.IndexOf(state);
    if (!index) {
        Log::Warning("{} has no animator state {}", Describe(), state);
        return;
    }
    Enter(*index, 0);
    // Has to follow Enter, which sets the time to 0.
    _normalizedTime = normalizedTime;
}

AnimatorStateInfo Animator::CurrentState() const {
    if (graph.states.empty()) return {};
    return {graph.states.at(_state).name, CurrentMixture().Length(), _normalizedTime};
}

void Animator::Advance(float seconds) {
    if (graph.states.empty()) return;

    TakeDueTransition();
    const Mixture mixture = CurrentMixture();
    const float from = _normalizedTime;
    // At normal speeds, 0.1 seconds of a mixture 0.5 long adds 0.2.
    _normalizedTime += seconds * speed * StateSpeed() / mixture.Length();
    const float start = _normalizedTime < 0 ? 1 : 0;  // A state that runs backwards begins at the end of its clip.
    // The absolute value lets a fade run out during backward play too. The state's own speed has
    // no part in it.
    _fadeSecondsLeft -= seconds * std::abs(speed);

    std::vector<ClipEvent> events;
    // Only the weightier clip gives events, so that a blend of two similar clips does not raise
    // them twice. An even share goes to the first.
    if (const auto& leading = mixture.share > 0.5f ? mixture.second : mixture.first) {
        events = leading->EventsBetween((start + from) * leading->length, (start + _normalizedTime) * leading->length,
                                        _isAtStart);
    }
    // While time stands still the flag is kept, so that an event at the very start is still met
    // once time moves.
    if (_normalizedTime != from) _isAtStart = false;
    ShowPose(mixture, start + _normalizedTime);
    // Raised last, when time and pose are settled, because a listener may switch the state.
    Raise(events);
}

void Animator::OnDisable() {
    AnimationDriver::OnDisable();
    // Switching off the component alone keeps its state. When the object itself is inactive, the
    // animator returns to the first state and forgets its triggers.
    if (Object().ActiveInHierarchy()) return;
    _triggers.clear();
    Enter(0, 0);
}

void Animator::Enter(std::size_t state, float fadeSeconds) {
    _state = state;
    _normalizedTime = 0;
    _isAtStart = true;
    _fadeSeconds = _fadeSecondsLeft = fadeSeconds;
    // Keeps the pose at the moment of entry, from which ShowPose fades.
    _pose.Freeze();
}

void Animator::TakeDueTransition() {
    const std::string& current = graph.states.at(_state).name;
    const auto take = [this](const AnimatorTransition& transition) {
        const auto next = graph.IndexOf(transition.to);
        if (!next) throw std::logic_error("A transition leads to the unknown state " + transition.to);
        for (const auto& condition : transition.conditions) {
            // Only the transition taken uses up its triggers; one that is not yet due leaves them
            // set.
            if (condition.test == AnimatorTransition::Test::Trigger) ResetTrigger(condition.parameter);
        }
        Enter(*next, transition.fadeSeconds);
    };

    for (const AnimatorTransition& transition : graph.anyStateTransitions) {
        // Without a trigger, a condition that stays true would enter the same state again in every
        // frame. These transitions go before the state's own, and the first one due wins.
        if ((transition.to != current || transition.NeedsTrigger()) && IsDue(transition)) return take(transition);
    }
    for (const AnimatorTransition& transition : graph.transitions) {
        if (transition.from == current && IsDue(transition)) return take(transition);
    }
}

bool Animator::IsDue(const AnimatorTransition& transition) const {
    // Without an exit time, a transition with conditions may go at once, and one without them
    // waits for a full run. A backward run counts as well: -1 is a full one.
    const float exitTime = transition.exitTime.value_or(transition.conditions.empty() ? 1 : 0);
    return std::abs(_normalizedTime) >= exitTime &&
           std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); });
}

bool Animator::Holds(const AnimatorTransition::Condition& condition) const {
    using Test = AnimatorTransition::Test;
    switch (condition.test) {
        case Test::Equal: return GetFloat(condition.parameter) == condition.value;
        case Test::NotEqual: return GetFloat(condition.parameter) != condition.value;
        case Test::Above: return GetFloat(condition.parameter) > condition.value;
        case Test::Below: return GetFloat(condition.parameter) < condition.value;
        case Test::Trigger: break;
    }
    return IsTriggerSet(condition.parameter);
}

float Animator::StateSpeed() const {
    const AnimatorState& state = graph.states.at(_state);
    // A speed parameter without a value counts as 1.
    return state.speed * GetFloat(state.speedParameter, 1);
}

Animator::Mixture Animator::CurrentMixture() const {
    const AnimatorState& state = graph.states.at(_state);
    if (state.clips.empty()) return {};

    const float value = GetFloat(state.blendParameter);
    // The clips must be sorted by their blend points. With points at 0, 1 and 3, a value of 2
    // mixes the last two with a share of 0.5. Values outside the range use the nearest end clip
    // alone.
    const auto above = std::ranges::upper_bound(state.clips, value, {}, &BlendPoint::at);
    if (above == state.clips.begin()) return {above->clip};
    const auto below = above - 1;
    if (above == state.clips.end()) return {below->clip};
    return {below->clip, above->clip, InverseLerp(below->at, above->at, value)};
}

float Animator::Mixture::Length() const {
    // A state without clips still needs a length, because Advance divides by it.
    if (!first) return 1;
    // Clips of 1 and 2 seconds at an even share last 1.5, and both are sampled at the same phase,
    // which keeps them in step.
    return second ? Lerp(first->length, second->length, share) : first->length;
}

void Animator::ShowPose(const Mixture& mixture, float phase) {
    // The count outlives the call, so each state is bound once, and states appended to the graph
    // later are bound at the next pose.
    for (; _boundStates < graph.states.size(); ++_boundStates) {
        for (const BlendPoint& point : graph.states[_boundStates].clips) _pose.Bind(Object(), point.clip);
    }

    _pose.Reset();
    if (mixture.first) _pose.Mix(mixture.first, phase * mixture.first->length);
    if (mixture.second) _pose.Mix(mixture.second, phase * mixture.second->length, mixture.share);
    // With 0.1 seconds left of 0.4, the frozen pose still weighs 0.25. It is mixed in after both
    // clips, so the fade covers their finished blend.
    if (_fadeSecondsLeft > 0) _pose.MixFrozen(_fadeSecondsLeft / _fadeSeconds);
    _pose.Apply();
}
