/// The spin, unavailable and collect buttons of a prize wheel, and the blocker that swallows taps while it turns.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/competition/wheels/RouletteWheel.h"

class RouletteControlButtons : public Component, public IDependency {
public:
    Ref<RouletteWheel> _wheel;
    // Each is optional.
    Ref<SceneObject> _inputBlocker;
    Ref<SceneObject> _spinAvailableRoot, _spinUnavailableRoot, _rewardCollectRoot;
    Ref<SceneObject> _overlayButtonSpin, _overlayButtonCollect;

    void OnSpinButtonPressed();
    void OnCollectButtonPressed();
    void OnUnavailableButtonPressed();
    void UpdateButton(bool isSpinAvailable, RouletteWheel::RotationStates state);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void Refresh();
    void Tap();

    Ref<Audio::SoundManager> _soundManager;
};
