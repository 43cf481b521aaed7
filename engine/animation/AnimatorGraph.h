/// The states of an animator and the transitions between them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

/// One of the clips that a state mixes. It has full weight where the state's blend parameter equals `at`.
struct BlendPoint {
    float at = 0;
    std::shared_ptr<AnimationClip> clip;
};

struct AnimatorState {
    std::string name;
    std::vector<BlendPoint> clips;  ///< In rising order. With none the state shows the rest pose.
    std::string blendParameter;
    float speed = 1;
    std::string speedParameter;

    /// A negative speed plays the state from its end.
    AnimatorState& Speed(float factor);
    /// Multiplies the speed by a float parameter, once that has been set.
    AnimatorState& SpeedFrom(std::string parameter);
};

/// It is taken when all of its conditions hold. Without any it is taken at the end of the state.
struct AnimatorTransition {
    enum class Test { Trigger, Equal, NotEqual, Above, Below };

    struct Condition {
        std::string parameter;
        Test test = Test::Equal;
        float value = 0;
    };

    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    float fadeSeconds = 0.12f;

    AnimatorTransition& On(std::string trigger);
    AnimatorTransition& If(std::string flag);
    AnimatorTransition& IfNot(std::string flag);
    AnimatorTransition& IfEqual(std::string parameter, int value);
    AnimatorTransition& IfAbove(std::string parameter, float value);
    AnimatorTransition& IfBelow(std::string parameter, float value);
    /// Not before the state has run for this many of its lengths.
    AnimatorTransition& After(float lengths = 1);
    AnimatorTransition& Fade(float seconds);
    AnimatorTransition& Instant() { return Fade(0); }

    bool NeedsTrigger() const;
};

/// The first state is the one that the animator starts in. Parameters need no declaring.
///
///     graph.State(IdleClip());
///     graph.State(RunClip()).SpeedFrom("RunSpeed");
///     graph.State(CrushedClip());
///     graph.Switch("Idle", "Run", "Run");
///     graph.FromAny("Crushed").On("Crushed").Instant();
///     graph.Transition("Crushed", "Idle");
///
/// What these calls return is for chaining, and is valid until the next call.
struct AnimatorGraph {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorTransition> anyStateTransitions;

    /// A state named after its clip.
    AnimatorState& State(std::shared_ptr<AnimationClip> clip);
    AnimatorState& State(std::string name, std::shared_ptr<AnimationClip> clip = nullptr);
    /// Mixes the two clips nearest to a float parameter, keeping them in step.
    AnimatorState& Blend(std::string name, std::string parameter, std::vector<BlendPoint> clips);

    AnimatorTransition& Transition(std::string from, std::string to);
    /// Tried before all others. It restarts its own state only when it waits for a trigger.
    AnimatorTransition& FromAny(std::string to);
    /// Goes back and forth between two states as a flag turns true and false.
    void Switch(const std::string& whenFalse, const std::string& whenTrue, const std::string& flag);
    /// Adds a state that a trigger starts from anywhere, and that ends in the state `then`.
    void OneShot(std::string trigger, std::shared_ptr<AnimationClip> clip, std::string then);

    std::optional<std::size_t> IndexOf(std::string_view state) const;
};
