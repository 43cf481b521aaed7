/*
 * Moves a clock through the run each frame, turns it into a factor and hands that to the subclass.
 * StartRun puts the clock at the opposite end and enables the component, OnFrame moves it, and
 * FinishRun disables it, calls the action and then raises the event or starts the next round.
 * Direction, clock and enabled flag together tell whether the tween rests in a state.
 */
#include "ui/tweens/MBTweenBase.h"

#include "engine/time/Time.h"

void MBTweenBase::SetEndState(float newDelay, float newDuration) {
    StartRun(Direction::Forward, newDelay, newDuration);
}

void MBTweenBase::SetBeginState(float newDelay, float newDuration) {
    StartRun(Direction::Backward, newDelay, newDuration);
}

void MBTweenBase::SetEndStateImmediately() { JumpToEndOf(Direction::Forward); }

void MBTweenBase::SetBeginStateImmediately() { JumpToEndOf(Direction::Backward); }

void MBTweenBase::Resume() {
    if (!IsInBeginState() && !IsInEndState()) SetEnabled(true);
}

// The direction keeps a run that was stopped during its delay from counting as at rest: a forward
// run of 2 seconds then has time 0 but is not in the begin state, so Resume can go on. A zero
// total is tested first to avoid dividing by it.
bool MBTweenBase::IsInBeginState() const {
    return !Enabled() && _direction != Direction::Forward && (Total() == 0 || _currentTime / Total() <= 0);
}

bool MBTweenBase::IsInEndState() const {
    return !Enabled() && _direction != Direction::Backward && (Total() == 0 || _currentTime / Total() >= 1);
}

void MBTweenBase::SetCurrentCurve(bool isBeginState) {
    if (easingMethod == EasingMethod::DoubleCurve) {
        _currentCurve = isBeginState ? &MBTweenBase::beginStateCurve : &MBTweenBase::endStateCurve;
    } else if (easingMethod == EasingMethod::Curve) {
        _currentCurve = &MBTweenBase::curve;
    }
}

float MBTweenBase::GetTweenFactor(float relativeTime) const {
    switch (easingMethod) {
        case EasingMethod::None: return relativeTime;
        case EasingMethod::EaseIn: return Ryx::Easing::EaseIn(relativeTime, easingType);
        case EasingMethod::EaseOut: return Ryx::Easing::EaseOut(relativeTime, easingType);
        case EasingMethod::EaseInOut: return Ryx::Easing::EaseInOut(relativeTime, easingType);
        default: return _currentCurve ? (this->*_currentCurve).Evaluate(relativeTime) : relativeTime;
    }
}

float MBTweenBase::GetDeltaTime() const { return ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta(); }

void MBTweenBase::OnCreate() {
    if (!Enabled()) return;
    SetBeginStateImmediately();
    SetEndState();
}

void MBTweenBase::OnFrame() {
    const float deltaTime = GetDeltaTime();
    _currentDelay += deltaTime;
    // With a delay of 0.1 and frames of 0.04, the third frame reaches 0.12 and already moves the
    // clock by its full 0.04.
    if (_currentDelay < _selectedDelay) return;

    _currentTime += deltaTime * static_cast<float>(_direction);
    const bool isPastEnd = _direction == Direction::Forward && _currentTime > Total();
    const bool isPastBegin = _direction == Direction::Backward && _currentTime < 0;
    if (isPastEnd || isPastBegin) {
        FinishRun();
    } else {
        _tweenFactor = GetTweenFactor(Total() == 0 ? 0 : _currentTime / Total());
    }
    // Read from the field because FinishRun may have started another run: after a forward Loop
    // round it is 0 again, after a forward PingPong round 1.
    UpdateTweenWithFactor(_tweenFactor);
}

void MBTweenBase::ResetStateEvents() {
    OnEndStateSet.RemoveAllListeners();
    OnBeginStateSet.RemoveAllListeners();
}

void MBTweenBase::StartRun(Direction direction, float newDelay, float newDuration) {
    const bool forward = direction == Direction::Forward;
    _direction = direction;
    _selectedDelay = newDelay;
    _currentDelay = 0;
    // Stays in the field, so later calls without arguments use it too; the delay passed in does
    // not.
    duration = newDuration;
    _tweenFactor = forward ? 0 : 1;
    _currentTime = forward ? 0 : Total();
    SetEnabled(true);
    (forward ? OnEndStateSetStarted : OnBeginStateSetStarted).Invoke();
    SetCurrentCurve(!forward);
}

// Applies 0 or 1 without easing, and raises neither the state events nor OnCompleteAction.
void MBTweenBase::JumpToEndOf(Direction direction) {
    const bool forward = direction == Direction::Forward;
    SetCurrentCurve(!forward);
    _direction = direction;
    _tweenFactor = forward ? 1 : 0;
    _currentTime = forward ? Total() : 0;
    UpdateTweenWithFactor(_tweenFactor);
    SetEnabled(false);
    (forward ? OnEndStateSetStarted : OnBeginStateSetStarted).Invoke();
}

void MBTweenBase::FinishRun() {
    const bool forward = _direction == Direction::Forward;
    _tweenFactor = GetTweenFactor(forward ? 1 : 0);
    _currentTime = forward ? Total() : 0;
    // Comes before the action, so that an action which starts a new run leaves the tween enabled.
    SetEnabled(false);
    // A copy, because the action may replace itself.
    if (const auto action = OnCompleteAction) action();

    if (looping == LoopType::None) {
        (forward ? OnEndStateSet : OnBeginStateSet).Invoke();
    } else {
        // Loop keeps the direction and PingPong turns it: after a forward round PingPong compares
        // true with false, so backward is next.
        const bool nextIsForward = forward == (looping == LoopType::Loop);
        StartRun(nextIsForward ? Direction::Forward : Direction::Backward, delay, duration);
    }
}
