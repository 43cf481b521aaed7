/*
 * Shows a clock once the game time left falls to a first threshold and adds an alert at a second
 * one. It starts listening to the seconds when the run first becomes Active, and hides the clock
 * again on Results. The state only moves forward, so each animation is started once.
 */
#include "minigames/framework/MinigameChallengeEndTimer.h"

#include "app/text/TextProvider.h"
#include "engine/ui/Text.h"
#include "minigames/framework/MinigameManager.h"
#include "ui/tweens/MBTweenAnimationAbstract.h"

void MinigameChallengeEndTimer::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _showAnimation->SetBeginStateImmediately();
    _timeRunningOutAnimation->SetBeginStateImmediately();
    _state = States::Hided;

    const Ref<MinigameManager> run = container.GetService<MinigameManager>();
    run->MinigameState()
        .Filter([](MinigameStates state) { return state == MinigameStates::Results; })
        .Subscribe([this] { _showAnimation->SetBeginStateImmediately(); })
        .AddTo(lifetime);
    run->MinigameState()
        .First([](MinigameStates state) { return state == MinigameStates::Active; })
        .Subscribe([this, run, lifetime] {
            run->GameTimeSecondsLeft().Subscribe([this](int seconds) { ShowSecondsLeft(seconds); }).AddTo(lifetime);
        })
        .AddTo(lifetime);
}

void MinigameChallengeEndTimer::ShowSecondsLeft(int seconds) {
    // The order of the two checks matters. With the default thresholds, a first value of 8 passes
    // through Normal to Alert in one call; testing the alert first would skip the show animation.
    if (seconds <= _secondsToShowTimer && _state == States::Hided) {
        _state = States::Normal;
        _showAnimation->SetEndState();
    }
    if (seconds <= _secondsToShowAlert && _state != States::Alert) {
        _state = States::Alert;
        _timeRunningOutAnimation->SetEndState();
    }
    if (_state != States::Hided) _secondsLeftLabel->SetText(TextProvider::ConvertTime(std::chrono::seconds(seconds)));
}
