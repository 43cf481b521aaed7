/*
 * Turns the wheel's angle into the flapper's angle. The wheel's position subscription stores the
 * newest angle and step, and OnFrame maps that angle to a place within one segment, reads the
 * curve there and smooths the fall.
 */
#include "lobby/competition/wheels/RouletteWheelPointer.h"

#include <cmath>

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "engine/animation/SmoothDamp.h"
#include "engine/time/Time.h"
#include "lobby/competition/wheels/RouletteWheel.h"

void RouletteWheelPointer::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _soundManager = container.GetService<Audio::SoundManager>();
    _segDeg = 360.0f / static_cast<float>(std::max(_segCount, 1));
    if (_wheel) _wheel->WheelCurrentPosition().Subscribe([this](float angle) { UpdatePos(angle); }).AddTo(lifetime);
}

void RouletteWheelPointer::UpdatePos(float wheelAngle) {
    _wheelDeltaPos = wheelAngle - _wheelAngle;
    _wheelAngle = wheelAngle;
}

void RouletteWheelPointer::OnFrame() {
    // With 10 segments of 36 degrees, no offset and the wheel at -9, u is 9 / 36 = 0.25 and t is
    // 0.75.
    const float u = std::fmod(-std::fmod(_wheelAngle, 360.0f) + _segDeg * _offsetSegPercent, _segDeg) / _segDeg;
    const float t = std::clamp(1 - std::clamp(u, 0.0f, 1.0f), 0.0f, 1.0f);
    float target = _animationCurve.Evaluate(t);
    const bool falling = target < _currentPos;
    // Rising follows the curve at once; _velocity carries the damping from frame to frame.
    if (falling) target = SmoothDampAngle(_currentPos, target, _velocity, _fallDownSmoothTime, Time::Delta());
    SetIsFallingDown(falling);
    _currentPos = target;
    Object().SetLocalEulerAngles({0, 0, _currentPos});
}

void RouletteWheelPointer::SetIsFallingDown(bool falling) {
    if (falling == _fallingDown) return;
    _fallingDown = falling;
    // Sounds when a fall ends, provided the wheel's last step was clockwise.
    if (!falling && _wheelDeltaPos < 0 && _soundManager) _soundManager->PlaySound(SoundsEnum::roulette_tounge);
}
