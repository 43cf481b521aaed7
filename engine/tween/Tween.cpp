/*
 * Forwards calls on a handle to the tween's shared state, which the handle holds only weakly.
 * Setters and controls go through With, which skips a tween that is gone or no longer active and
 * returns the handle for chaining. Most changes just set a field that the next Advance reads.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenSystem.h"

using detail::TweenState;

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, TweenLoop loop) const {
    return With([&](TweenState& state) {
        // Zero counts as one run; a negative count loops without end.
        state.loops = count == 0 ? 1 : count;
        state.loop = loop;
    });
}

Tween Tween::SetClock(Clock clock) const {
    return With([&](TweenState& state) { state.clock = clock; });
}

Tween Tween::SetId(std::string id) const {
    // Replaces the "#" number that TweenSystem::Add gave it.
    return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::KeepWhenComplete() const {
    return With([](TweenState& state) { state.isKept = true; });
}

Tween Tween::OnStart(std::function<void()> action) const {
    // Has an effect only if set before the first value is shown, as the action is called just that
    // once.
    return With([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

std::string Tween::Id() const {
    const auto state = _state.lock();
    return state ? state->id : std::string();
}

void Tween::Play() const {
    // Clears the pause only. A kept tween that has completed stays complete until it is rewound.
    With([](TweenState& state) { state.isPaused = false; });
}

void Tween::Pause() const {
    With([](TweenState& state) { state.isPaused = true; });
}

void Tween::Rewind() const { With(&TweenState::Rewind); }

void Tween::Restart() const {
    // Rewind must come first: it clears the completed state but also pauses, which Play then
    // undoes.
    Rewind();
    Play();
}

void Tween::Complete() const { With(&TweenState::Complete); }

void Tween::Kill() const {
    // Only marks the state; TweenSystem removes it at the end of its next OnAnimate pass.
    With([](TweenState& state) { state.isKilled = true; });
}

Tween Tween::With(const std::function<void(TweenState&)>& action) const {
    // The locked pointer keeps the state alive while the action runs, even if a callback in it
    // makes the system drop the tween.
    if (const auto state = _state.lock(); state && state->IsActive()) action(*state);
    return *this;
}
