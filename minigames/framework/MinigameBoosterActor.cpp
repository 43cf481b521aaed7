/*
 * Runs a booster through trigger, active phase, cooldown and back to ready. The Activation routine
 * orders the phases and publishes progress, while OnFrame counts down the two timers that its
 * loops wait on. A pause does not stop the routine: it swaps the state for Pause, which freezes
 * the timers and holds back phase changes until the earlier state is restored. The run's state
 * drives pausing through the subscription made in DependencyInitialize.
 */
#include "minigames/framework/MinigameBoosterActor.h"

#include <cmath>

#include "app/audio/SoundManager.h"
#include "minigames/framework/MinigameManager.h"
#include "server/model/BalanceReactive.h"
#include "server/model/IWalletOwner.h"

void MinigameBoosterActor::Init(const BoosterTiming& timings) {
    _duration = timings.Duration;
    Cooldown = timings.Cooldown;
}

void MinigameBoosterActor::Activate() {
    _activationCoroutine.Stop();
    _activationCoroutine = StartRoutine(Activation());
}

Routine MinigameBoosterActor::Activation() {
    // OnFrame counts this down from here on, so frames spent in Triggered already use up part of
    // the duration.
    _durationLeft = _duration;
    StateTriggered();

    co_await NextUnpausedFrame();
    StateActive();
    while (_durationLeft > 0) {
        // With a duration of 8 and 2 seconds left this gives 0.25. The clamp matters when
        // SetDuration shortens the duration mid-phase and the ratio would pass 1.
        _durationPercentLeft.Set(Clamp01(_durationLeft / _duration));
        ActiveStateUpdate();
        co_await NextFrame();
    }

    co_await NextUnpausedFrame();
    StateCooldown();
    _cooldownLeft = Cooldown;
    while (_cooldownLeft > 0) {
        // 2.3 seconds left shows as 3. The loop ends before a 0 is published.
        _cooldownSecondsLeft.Set(static_cast<int>(std::ceil(_cooldownLeft)));
        co_await NextFrame();
    }

    co_await NextUnpausedFrame();
    StateReady();
}

Routine MinigameBoosterActor::NextUnpausedFrame() {
    do {
        co_await NextFrame();
    } while (IsIn(States::Pause));
}

void MinigameBoosterActor::OnFrame() {
    if (_durationLeft > 0 && IsActiveTimeRunning()) _durationLeft -= Time::Delta();
    // Unscaled time runs on while the time scale is 0, so the explicit check is what holds the
    // cooldown during a pause.
    if (_cooldownLeft > 0 && !IsIn(States::Pause)) _cooldownLeft -= Time::UnscaledDelta();
}

void MinigameBoosterActor::Pause(bool pause) {
    if (IsIn(States::Ready)) return;
    const bool resumes = !pause && IsIn(States::Pause);
    GamePaused(pause);
    if (resumes) GamePausedFinished();
}

void MinigameBoosterActor::GamePaused(bool pause) {
    if (pause) StatePause();
}

void MinigameBoosterActor::GamePausedFinished() {
    _state.Set(_prePauseState);
    // Active is entered again with its signal; the other phases get their state back silently.
    if (_prePauseState == States::Active) StateActive();
}

void MinigameBoosterActor::ForceStateReadyOnContinue() {
    _activationCoroutine.Stop();
    StateReady();
}

void MinigameBoosterActor::StateTriggered() { Enter(States::Triggered, _onTriggeredStart); }

void MinigameBoosterActor::StateActive() { Enter(States::Active, _onActivationStart); }

void MinigameBoosterActor::StatePause() {
    // A second pause must not store Pause itself as the state to return to, or resuming would
    // leave the booster paused.
    if (!IsIn(States::Pause)) _prePauseState = _state.Value();
    _state.Set(States::Pause);
}

void MinigameBoosterActor::StateCooldown() { Enter(States::Cooldown, _onActivationEnd); }

void MinigameBoosterActor::StateReady() { Enter(States::Ready, _onCooldownEnd); }

void MinigameBoosterActor::Enter(States state, Subject<Ref<MinigameBoosterActor>>& announce) {
    _state.Set(state);
    announce.Emit(this);
}

bool MinigameBoosterActor::IsEffectOn() const {
    const States phase = IsIn(States::Pause) ? _prePauseState : _state.Value();
    return phase == States::Triggered || phase == States::Active;
}

bool MinigameBoosterActor::IsActiveTimeRunning() const {
    return !IsIn(States::Pause) && _minigameManager->IsBoosterInteractable().Value();
}

void MinigameBoosterActor::PlaySound(const std::string& key) const {
    if (_soundManager) _soundManager->PlaySound(key);
}

void MinigameBoosterActor::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _minigameManager = container.GetService<MinigameManager>();
    _soundManager = container.GetService<SoundManager>();
    _minigameManager->MinigameState()
        .Subscribe([this](MinigameStates state) { OnRunStateChanged(state); })
        .AddTo(lifetime);
    BindCount(container);
}

void MinigameBoosterActor::OnRunStateChanged(MinigameStates state) {
    if (state == MinigameStates::Results) _activationCoroutine.Stop();
    if (state == MinigameStates::Pause) Pause(true);
    // A paused run resumes through Countdown, which matches none of these tests, so the booster
    // stays paused until play begins.
    if (state == MinigameStates::Active) Pause(false);
}

// _gameName and _boosterName select the count, so they must be set before the dependencies are
// initialized.
void MinigameBoosterActor::BindCount(IDependencyContainer& container) {
    const Ref<IWalletOwner> user = container.GetService<IWalletOwner>();
    const Property<int>* count = user ? user->Wallet().GetBoosterCount(_gameName, _boosterName) : nullptr;
    if (count) _count.emplace().ShareWith(*count);
}

void MinigameBoosterActor::Dispose() {
    _activationCoroutine.Stop();
    _state.Dispose();
    _durationPercentLeft.Dispose();
    _cooldownSecondsLeft.Dispose();
    _onTriggeredStart.Dispose();
    _onActivationStart.Dispose();
    _onActivationEnd.Dispose();
}
