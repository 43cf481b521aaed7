/// A clock of the game time left, which appears when little remains.
#pragma once

#include "app/wiring/Dependency.h"

class MBTweenAnimationAbstract;
class Text;

class MinigameChallengeEndTimer : public Component, public IDependency {
public:
    enum class States { Hided, Normal, Alert };

    int _secondsToShowTimer = 120;
    int _secondsToShowAlert = 10;
    Ref<Text> _secondsLeftLabel;
    Ref<MBTweenAnimationAbstract> _showAnimation;
    Ref<MBTweenAnimationAbstract> _timeRunningOutAnimation;

    /// It never goes back.
    States State() const { return _state; }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void ShowSecondsLeft(int seconds);

    States _state = States::Hided;
};
