/*
 * Describes a state machine as plain data, built by chained calls. The graph's methods append a
 * state or a transition and return a reference to it, and that object's own methods then refine it
 * in place. Transitions refer to states by name, so they may be added before the states they name.
 * The references point into vectors, which may move their elements as they grow.
 */
#include "engine/animation/AnimatorGraph.h"

namespace {

using Test = AnimatorTransition::Test;

// Conditions pile up instead of replacing each other: On("Hit").IfAbove("Speed", 2) leaves a
// Trigger test with the value 0 and an Above test with 2.
AnimatorTransition& Require(AnimatorTransition& transition, std::string parameter, Test test, float value = 0) {
    transition.conditions.push_back({std::move(parameter), test, value});
    return transition;
}

}  // namespace

AnimatorState& AnimatorState::Speed(float factor) {
    speed = factor;
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

AnimatorTransition& AnimatorTransition::On(std::string trigger) {
    return Require(*this, std::move(trigger), Test::Trigger);
}

// A flag is a number compared with Require's default of 0, so any other value counts as true.
AnimatorTransition& AnimatorTransition::If(std::string flag) { return Require(*this, std::move(flag), Test::NotEqual); }

AnimatorTransition& AnimatorTransition::IfNot(std::string flag) { return Require(*this, std::move(flag), Test::Equal); }

AnimatorTransition& AnimatorTransition::IfEqual(std::string parameter, int value) {
    return Require(*this, std::move(parameter), Test::Equal, static_cast<float>(value));
}

AnimatorTransition& AnimatorTransition::IfAbove(std::string parameter, float value) {
    return Require(*this, std::move(parameter), Test::Above, value);
}

AnimatorTransition& AnimatorTransition::IfBelow(std::string parameter, float value) {
    return Require(*this, std::move(parameter), Test::Below, value);
}

AnimatorTransition& AnimatorTransition::After(float lengths) {
    exitTime = lengths;
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
    fadeSeconds = seconds;
    return *this;
}

bool AnimatorTransition::NeedsTrigger() const {
    return std::ranges::find(conditions, Test::Trigger, &Condition::test) != conditions.end();
}

// Reads the name from the clip, so the clip must not be null here, while the overload with a name
// accepts null.
AnimatorState& AnimatorGraph::State(std::shared_ptr<AnimationClip> clip) { return State(clip->name, clip); }

AnimatorState& AnimatorGraph::State(std::string name, std::shared_ptr<AnimationClip> clip) {
    AnimatorState& state = states.emplace_back(AnimatorState{.name = std::move(name)});
    if (clip) state.clips.push_back({0, std::move(clip)});
    return state;
}

AnimatorState& AnimatorGraph::Blend(std::string name, std::string parameter, std::vector<BlendPoint> clips) {
    // The braces fill name, clips and blendParameter by position, so those fields must keep their
    // order in AnimatorState.
    return states.emplace_back(AnimatorState{std::move(name), std::move(clips), std::move(parameter)});
}

AnimatorTransition& AnimatorGraph::Transition(std::string from, std::string to) {
    return transitions.emplace_back(AnimatorTransition{std::move(from), std::move(to)});
}

AnimatorTransition& AnimatorGraph::FromAny(std::string to) {
    return anyStateTransitions.emplace_back(AnimatorTransition{.to = std::move(to)});
}

// The two conditions exclude each other, so one value of the flag never lets both transitions
// hold.
void AnimatorGraph::Switch(const std::string& whenFalse, const std::string& whenTrue, const std::string& flag) {
    Transition(whenFalse, whenTrue).If(flag);
    Transition(whenTrue, whenFalse).IfNot(flag);
}

void AnimatorGraph::OneShot(std::string trigger, std::shared_ptr<AnimationClip> clip, std::string then) {
    const std::string name = State(std::move(clip)).name;
    FromAny(name).On(std::move(trigger));
    // Without conditions this one waits for the end of the clip.
    Transition(name, std::move(then));
}

// With duplicate names the first state wins. An index, unlike a reference, still holds after more
// states are added.
std::optional<std::size_t> AnimatorGraph::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    if (found == states.end()) return std::nullopt;
    return found - states.begin();
}
