/// An on-screen joystick that appears where a finger lands, and is dragged along when the finger outruns it.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/ui/UIComponent.h"

struct Gesture;

/// It follows the first finger anywhere on the screen, catches no touches, and lets go while game time stands still.
class FloatingJoystick : public UIComponent {
public:
    Ref<SceneObject> pad;   ///< A child of this object; inactive while no finger is down.
    Ref<SceneObject> knob;  ///< A child of the pad.
    float travel = 76;      ///< Screen pixels from the centre to full tilt.
    bool horizontalOnly = false;
    /// For a game that keeps the centre itself: gives it in screen pixels, or nothing to hide the joystick.
    std::function<std::optional<Vec2>()> centreSource;

    bool IsHeld() const { return _finger.has_value(); }
    /// At most 1 long; zero while it is not held.
    Vec2 Tilt() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Grab(const Gesture& touch);
    void Follow(const Gesture& touch);

    Lifetime _touches;
    std::optional<int> _finger;
    Vec2 _centre{0}, _position{0};
};
