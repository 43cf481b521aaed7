/// The ways of turning the nozzle from the screen: a joystick where the finger lands, the arm that follows the finger,
/// two hold buttons, and a handle dragged along an arc.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"

struct Gesture;
struct PointerEvent;
class Image;

namespace TrommelGame {

class NozzleBase;

/// Sideways only. It follows the run's present nozzle, and lets go while game time stands still.
class TrommelUIFreeJoystickControl : public Component, public IDependency {
public:
    float controlRadiusMillimeters = 10;  ///< Travel to each side.

    /// The centre in screen pixels while a finger drives it.
    std::optional<Vec2> Centre() const;
    float ControlRadiusPixels() const { return ScreenPointsFromMillimeters(controlRadiusMillimeters); }
    bool IsHeld() const { return activeFinger >= 0; }

    void Control(float turnAmount, Vec2 dir);
    void OnNozzleChanged(const Ref<NozzleBase>& nozzle) { _currentNozzle = nozzle; }
    void InitializeIfNeeded();
    static float ScreenPointsFromMillimeters(float mm);
    static float ScreenMillimetersFromPoints(float points);

    void OnTouchStart(const Gesture& touch);
    void OnTouchDown(const Gesture& touch);
    void OnTouchEnd(const Gesture& touch);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnEnable() override;
    void OnDisable() override { _touches->Clear(); }
    void OnFrame() override;

private:
    Ref<NozzleBase> _currentNozzle;
    Vec2 touchOrigin{0};
    int activeFinger = -1;
    Transient<Lifetime> _touches;
};

/// Points the nozzle's arm from the screen's centre at the finger. It keeps the nozzle that it found first.
class TrommelUIFingerTouchControl : public Component {
public:
    void Control(Vec2 dir);
    void OnTouchDown(const Gesture& touch);

    void OnEnable() override;
    void OnDisable() override { _touches->Clear(); }

private:
    Ref<NozzleBase> nozzle;
    Vec2 touchOrigin{0};
    Transient<Lifetime> _touches;
};

/// Two buttons held to turn. It keeps the nozzle that it found first.
class TrommelUI2SidedControls : public Component {
public:
    Ref<Image> leftButtonImage, rightButtonImage;
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color defaultColor{1, 1, 1, 1};

    void LeftButtonDown() { Press(leftButtonImage, leftPressed); }
    void LeftButtonUp() { Release(leftButtonImage, leftPressed); }
    void RightButtonDown() { Press(rightButtonImage, rightPressed); }
    void RightButtonUp() { Release(rightButtonImage, rightPressed); }

    void OnCreate() override;
    void OnFrame() override;

private:
    void Press(const Ref<Image>& image, bool& pressed);
    void Release(const Ref<Image>& image, bool& pressed);

    bool leftPressed = false, rightPressed = false, anyUnpressed = false;
    Ref<NozzleBase> nozzle;
};

/// At the arc's centre: its outline, and the direction where the arc is centred.
class TrommelUIArcControlsOrigin : public Component {
public:
    int segments = 20;
    float xradius = 1, yradius = 1;

    float Radius() const { return Object().TransformDirection({xradius, 0, 0}).x; }
    Vec3 originDir() const { return originBaseDir; }
    const std::vector<Vec3>& Points() const { return points; }
    void CreatePoints();
    void DrawCircle() const {}
    void DrawOriginDir() const {}

    void OnCreate() override { originBaseDir = Object().Right(); }
    void OnStart() override { CreatePoints(); }

private:
    Vec3 originBaseDir{1, 0, 0};
    std::vector<Vec3> points;
};

class TrommelUIArcControls : public Component, public IDependency {
public:
    float controlDegRange = 30;

    void OnCircleDrag(SceneObject& handle, Vec2 pointer);
    /// True when `dir` lies outside the arc.
    bool Control(Vec2 dir);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnCreate() override;

private:
    Ref<TrommelUIArcControlsOrigin> ctrlOrigin;
    float strlRadius = 0;
    Ref<NozzleBase> nozzle;
};

/// The arc's handle.
class TrommelUIArcControlCircle : public Component {
public:
    void OnDrag(const PointerEvent& event);
};

}  // namespace TrommelGame
