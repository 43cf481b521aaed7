/// The flapper at the top of a prize wheel: each passing peg pushes it aside, it falls back smoothly and clicks.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/animation/Curve.h"

class RouletteWheel;
namespace Audio {
class SoundManager;
}

class RouletteWheelPointer : public Component, public IDependency {
public:
    Ref<RouletteWheel> _wheel;
    int _segCount = 10;  ///< Pegs on the rim; need not be the number of lots.
    float _offsetSegPercent = 0;
    Curve _animationCurve;  ///< The pointer's angle across one segment, from 1 (peg arriving) to 0.
    float _fallDownSmoothTime = 0.15f;

    void UpdatePos(float wheelAngle);
    void OnFrame() override;
    void SetIsFallingDown(bool falling);
    float CurrentPos() const { return _currentPos; }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<Audio::SoundManager> _soundManager;
    float _currentPos = 0, _wheelDeltaPos = 0, _velocity = 0, _segDeg = 90, _wheelAngle = 0;
    bool _fallingDown = false;
};
