/*
 * Gesture callbacks keep the held finger, its position and the centre in screen pixels;
 * OnLateFrame then places the pad and knob from them. The subscriptions last from OnEnable to
 * OnDisable.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/input/Gestures.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutTransform.h"

namespace {

Vec2 WithinReach(Vec2 offset, float reach) { return ClampLength(Vec3(offset, 0), reach); }

}  // namespace

// With a travel of 76, an offset of 38 pixels gives 0.5, and 152 is cut to 1.
Vec2 FloatingJoystick::Tilt() const { return IsHeld() ? WithinReach((_position - _centre) / travel, 1) : Vec2(0); }

void FloatingJoystick::OnEnable() {
    const auto release = [this](const Gesture& touch) {
        if (_finger == touch.finger) _finger.reset();
    };
    Gestures::TouchStart().Subscribe([this](const Gesture& touch) { Grab(touch); }).AddTo(_touches);
    Gestures::TouchHeld().Subscribe([this](const Gesture& touch) { Follow(touch); }).AddTo(_touches);
    Gestures::TouchEnd().Subscribe(release).AddTo(_touches);
}

void FloatingJoystick::OnDisable() {
    _touches.Clear();
    _finger.reset();
}

void FloatingJoystick::Grab(const Gesture& touch) {
    if (IsHeld()) return;
    _finger = touch.finger;
    _centre = _position = touch.position;
}

void FloatingJoystick::Follow(const Gesture& touch) {
    if (_finger != touch.finger) return;
    _position = touch.position;
    if (horizontalOnly) _centre.y = _position.y;
    // Leaves the centre alone within reach and otherwise pulls it along: with a travel of 76, a
    // finger 100 pixels away moves it by 24.
    _centre = _position - WithinReach(_position - _centre, travel);
}

void FloatingJoystick::OnLateFrame() {
    // The finger has to land anew before it counts again.
    if (Time::Scale() <= 0) _finger.reset();
    const std::optional<Vec2> centre = centreSource ? centreSource() : _centre;
    pad->SetActive(IsHeld() && centre);
    if (!pad->ActiveSelf()) return;

    _centre = *centre;
    const Vec2 padPlace = Layout().ScreenToLocal(_centre).value_or(Vec2(0));
    const Vec2 knobPlace = Layout().ScreenToLocal(_centre + Tilt() * travel).value_or(padPlace);
    pad->SetLocalPosition({padPlace, 0});
    // The knob is a child of the pad, so it takes the difference.
    knob->SetLocalPosition({knobPlace - padPlace, 0});
}
