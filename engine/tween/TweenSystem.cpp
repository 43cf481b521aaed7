/*
 * Steps the playing tweens once per OnAnimate and removes those that have ended. Advance turns
 * elapsed time into a number of laps, and Show turns laps into an eased value for apply. Killing
 * only sets a flag, so the list does not shrink while callbacks run.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Guarded.h"

namespace detail {
namespace {

/// Takes a copy, since a callback may replace itself.
void Call(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

void TweenState::Advance() {
    elapsed += Time::Delta(clock);
    const double running = elapsed - delay;
    if (running < 0) return;

    // With a duration of 2 and 3 loops, 6 seconds after the delay completes it. A duration of 0
    // completes at once, or stays at lap 0 if endless.
    if (loops > 0 && running >= static_cast<double>(duration) * loops) {
        Complete();
    } else {
        Show(duration > 0 ? running / duration : 0);
    }
}

void TweenState::Rewind() {
    // The delay counts again from here, since it is measured against the elapsed time.
    elapsed = 0;
    isPaused = true;
    isComplete = false;
    // Before the first Show there is no apply, and so no value to put back.
    if (apply) apply(0);
}

void TweenState::Complete() {
    // Shows the final value first, and stops there if a callback ended the tween.
    if (loops < 0 || isComplete || !Show(loops)) return;
    isComplete = true;
    // Set before the callback, so that OnComplete can restart a kept tween, while calls on any
    // other already do nothing.
    isKilled = !isKept;
    Call(onComplete);
}

bool TweenState::Show(double laps) {
    if (!apply) {
        // Deferred to the first value shown, so that the start value is read after the delay.
        apply = begin(*this);
        Call(onStart);
        if (!IsActive()) return false;
    }

    // The very end belongs to the last lap, not to the start of one more.
    const double lap = laps == loops ? laps - 1 : std::floor(laps);
    const auto progress = static_cast<float>(laps - lap);
    // Odd laps run backwards under Yoyo: 1.25 laps is lap 1 with progress 0.25, eased at 0.75. Two
    // full loops therefore end on the start value.
    const bool isReturning = loop == TweenLoop::Yoyo && std::fmod(lap, 2) != 0;
    apply(ApplyEase(ease, isReturning ? 1 - progress : progress));
    if (IsActive()) Call(onUpdate);
    return IsActive();
}

Tween TweenSystem::Add(TweenState state) {
    state.id = "#" + std::to_string(++_lastId);
    return Tween(_tweens.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

void TweenSystem::KillIf(const std::function<bool(const TweenState&)>& test) {
    for (const auto& tween : _tweens) {
        if (test(*tween)) tween->isKilled = true;
    }
}

const TweenState* TweenSystem::FindPlaying(const std::function<bool(const TweenState&)>& test) const {
    const auto found =
        std::ranges::find_if(_tweens, [&](const auto& tween) { return tween->IsPlaying() && test(*tween); });
    return found == _tweens.end() ? nullptr : found->get();
}

void TweenSystem::OnAnimate() {
    // A tween that a callback starts takes its first step in the next frame.
    const std::size_t count = _tweens.size();
    // Goes by index because a callback may add a tween and so move the list's storage; the state
    // itself stays in place behind its pointer.
    for (std::size_t index = 0; index < count; ++index) {
        TweenState& tween = *_tweens[index];
        if (!tween.IsPlaying()) continue;

        // Cleared only when Advance returns, so a tween whose step throws is killed instead of
        // being tried again each frame.
        bool failed = true;
        Guarded(tween.target, [&] {
            tween.Advance();
            failed = false;
        });
        if (failed) tween.isKilled = true;
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace detail
