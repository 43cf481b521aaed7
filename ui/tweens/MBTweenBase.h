/// Moves one property between a begin state and an end state. A subclass says which property.
#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "ui/tweens/Easing.h"

enum class EasingMethod { None, Curve, EaseIn, EaseOut, EaseInOut, DoubleCurve };
enum class LoopType { None, Loop, PingPong };

/// A tween runs while it is enabled and disables itself at an end. One that is enabled when it is created plays
/// forward by itself, so a tween that waits for its cue starts disabled: see ShowHide.h.
class MBTweenBase : public Component {
public:
    /// Called whenever a run reaches an end, in either direction and any loop mode.
    std::function<void()> OnCompleteAction;
    float duration = 0;  ///< Seconds, before `durationScale`.
    float durationScale = 1;
    float delay = 0;  ///< Seconds; waited again at every restart of a loop.
    EasingMethod easingMethod = EasingMethod::None;
    Ryx::EasingType easingType = Ryx::EasingType::Step;
    Curve curve = Curve::Linear();
    LoopType looping = LoopType::None;
    Curve beginStateCurve = Curve::Linear();  ///< For `DoubleCurve`, on the way to the begin state.
    Curve endStateCurve = Curve::Linear();
    bool ignoreTimeScale = false;

    /// A run without a loop has ended. Raised before the last factor is applied.
    Event<> OnEndStateSet, OnBeginStateSet;
    /// A run has started, or the state was set at once.
    Event<> OnEndStateSetStarted, OnBeginStateSetStarted;

    /// A run always starts from the opposite state, wherever the tween stands.
    void SetEndState() { SetEndState(delay, duration); }
    void SetEndState(float newDelay, float newDuration);
    void SetBeginState() { SetBeginState(delay, duration); }
    void SetBeginState(float newDelay, float newDuration);
    void SetEndStateImmediately();
    void SetBeginStateImmediately();

    void Stop() { SetEnabled(false); }
    /// Goes on from where Stop left a run. A tween at rest stays at rest.
    void Resume();

    virtual bool IsInBeginState() const;
    virtual bool IsInEndState() const;

    void SetCurrentCurve(bool isBeginState);
    float GetTweenFactor(float relativeTime) const;
    float GetDeltaTime() const;

    void OnCreate() override;
    void OnFrame() override;

protected:
    /// 0 is the begin state and 1 the end state; a curve may overshoot either.
    virtual void UpdateTweenWithFactor(float /*factor*/) {}

    /// Forgets all who listen for the end of a run.
    void ResetStateEvents();

private:
    enum class Direction { Backward = -1, NeverRun = 0, Forward = 1 };

    float Total() const { return duration * durationScale; }
    void StartRun(Direction direction, float newDelay, float newDuration);
    void JumpToEndOf(Direction direction);
    void FinishRun();

    float _tweenFactor = 0;
    float _currentTime = 0;
    float _currentDelay = 0;
    float _selectedDelay = 0;
    Direction _direction = Direction::NeverRun;
    Curve MBTweenBase::* _currentCurve = nullptr;  // Not a plain pointer, which a copy would share.
};
