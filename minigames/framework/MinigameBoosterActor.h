/// A timed power-up of a run: triggered, active for a while, cooling down, and ready again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/wiring/Dependency.h"
#include "engine/reactive/Property.h"
#include "engine/reactive/Subject.h"
#include "minigames/framework/BoosterTiming.h"
#include "minigames/framework/MinigameStates.h"

namespace Audio {
class SoundManager;
}
namespace MinigameCommons {
class MinigameManager;
}

/// A subclass adds its effect through the state hooks, and each override calls the base. The active phase runs in game
/// time and stands still while the run blocks boosters; the cooldown runs in real time.
class MinigameBoosterActor : public Component, public IDependency {
public:
    enum class States { Ready, Active, Cooldown, Pause, Triggered };
    using Signal = Observable<Ref<MinigameBoosterActor>>;

    std::vector<MinigameModificators> _modificators;
    float Cooldown = 0;     ///< Seconds.
    std::string _gameName;  ///< The minigame key under which the wallet counts this booster.
    std::string _boosterName;
    bool _canActWithOthers = false;

    void Init(const BoosterTiming& timings);
    /// Seconds of the active phase.
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    const std::string& GameName() const { return _gameName; }
    void SetGameName(std::string pGameName) { _gameName = std::move(pGameName); }
    const std::string& BoosterName() const { return _boosterName; }
    const std::vector<MinigameModificators>& Modificators() const { return _modificators; }
    bool CanActWithOthers() const { return _canActWithOthers; }

    const Property<States>& State() const { return _state; }
    /// From 1 towards 0. Like the cooldown's seconds, it keeps its last value when the phase ends.
    const Property<float>& DurationPercentLeft() const { return _durationPercentLeft; }
    /// Rounded up.
    const Property<int>& CooldownSecondsLeft() const { return _cooldownSecondsLeft; }
    /// How many the player's wallet holds; none without a wallet.
    const std::optional<Property<int>>& Count() const { return _count; }

    const Signal& OnTriggeredAsObservable() const { return _onTriggeredStart; }
    /// Also when an active booster resumes after a pause.
    const Signal& OnActivationStartAsObservable() const { return _onActivationStart; }
    const Signal& OnActivationEndAsObservable() const { return _onActivationEnd; }
    const Signal& OnCooldownEndAsObservable() const { return _onCooldownEnd; }

    /// Starts from the trigger, whatever the state: ask the run controller's CanBoosterActivate first.
    void Activate();
    /// A ready booster ignores it.
    void Pause(bool pause);
    /// The active phase ends at the next step.
    virtual void ForceChangeActiveStateToCooldown() { _durationLeft = 0; }
    /// Skips StateCooldown, so a subclass with a lasting effect overrides this to undo it: see IsEffectOn.
    virtual void ForceStateReadyOnContinue();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;
    void OnFrame() override;

protected:
    virtual void StateTriggered();
    virtual void StateActive();
    virtual void StatePause();
    /// Once in each frame of the active phase, also while it is paused.
    virtual void ActiveStateUpdate() {}
    virtual void StateCooldown();
    virtual void StateReady();
    virtual void GamePaused(bool pause);
    virtual void GamePausedFinished();

    bool IsIn(States state) const { return _state.Value() == state; }
    /// Triggered or active, or paused in either.
    bool IsEffectOn() const;
    /// Not paused, and not blocked by the run.
    bool IsActiveTimeRunning() const;
    /// Once, on the effects mixer. Nothing without a sound manager.
    void PlaySound(const std::string& key) const;

    Property<States> _state{States::Ready};
    std::optional<Property<int>> _count;
    Ref<MinigameCommons::MinigameManager> _minigameManager;
    Ref<Audio::SoundManager> _soundManager;  ///< May be empty.
    float _durationLeft = 0;

private:
    Routine Activation();
    /// At least a frame.
    Routine NextUnpausedFrame();
    void OnRunStateChanged(MinigameStates state);
    void BindCount(IDependencyContainer& container);
    /// Takes the state on and tells those who follow that step.
    void Enter(States state, Subject<Ref<MinigameBoosterActor>>& announce);

    Subject<Ref<MinigameBoosterActor>> _onActivationStart, _onTriggeredStart, _onActivationEnd, _onCooldownEnd;
    States _prePauseState = States::Ready;
    float _duration = 0;
    float _cooldownLeft = 0;
    Property<float> _durationPercentLeft;
    Property<int> _cooldownSecondsLeft;
    RoutineHandle _activationCoroutine;
};
