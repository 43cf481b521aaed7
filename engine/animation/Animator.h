/// Plays clips as a state machine that the game steers through named parameters.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/AnimatorGraph.h"

struct AnimatorStateInfo {
    std::string name;
    float length = 0;          ///< Seconds, at speed 1.
    float normalizedTime = 0;  ///< In lengths. It grows past 1 whether or not the clip loops.
};

/// It takes at most one transition a frame. The new state is current at once, while the pose fades over to it.
/// Whatever some state animates and the current one does not goes back to its rest pose.
/// Deactivating the object returns it to the first state and drops the triggers; other parameters stay.
class Animator : public AnimationDriver {
public:
    AnimatorGraph graph;
    float speed = 1;  ///< At 0 it holds its pose, and below 0 it plays backwards.

    // A parameter that was never set reads as 0.
    void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value) { _parameters[name] = value; }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    int GetInteger(const std::string& name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(const std::string& name, float fallback = 0) const;

    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return _triggers.contains(name); }

    /// Jumps to a state, unless it is the current one. An unknown name is logged as a warning.
    void Play(std::string_view state);
    /// Jumps to that moment of a state, also of the current one.
    void Play(std::string_view state, float normalizedTime);

    /// Nameless while the graph is empty.
    AnimatorStateInfo CurrentState() const;
    bool IsInState(std::string_view name) const { return graph.IndexOf(name) == _state; }

    void Advance(float seconds) override;
    void OnDisable() override;

private:
    /// The two clips to mix, and the second one's share.
    struct Mixture {
        std::shared_ptr<AnimationClip> first, second;
        float share = 0;

        float Length() const;
    };

    void Enter(std::size_t state, float fadeSeconds);
    void TakeDueTransition();
    bool IsDue(const AnimatorTransition& transition) const;
    bool Holds(const AnimatorTransition::Condition& condition) const;
    float StateSpeed() const;
    Mixture CurrentMixture() const;
    void ShowPose(const Mixture& mixture, float phase);

    std::map<std::string, float> _parameters;
    std::set<std::string> _triggers;
    std::size_t _state = 0;
    float _normalizedTime = 0;
    bool _isAtStart = true;
    std::size_t _boundStates = 0;
    float _fadeSeconds = 0;
    float _fadeSecondsLeft = 0;
};
