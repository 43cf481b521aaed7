/*
 * Turns touches, button presses and arc drags into nozzle commands. The joystick and the arc
 * reduce their input to a fraction from 0 to 1 for PosPercent, the finger control hands a
 * direction to RotateDir, and the buttons call MoveLeft or MoveRight frame by frame, then MoveEnd.
 * The joystick and the arc follow the game manager's Nozzle property, while the other two look the
 * nozzle up when enabled or created.
 */
#include "minigames/trommel/controls/NozzleControls.h"

#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/nozzle/NozzleBase.h"

namespace TrommelGame {

namespace {
// An empty function is skipped, so a control subscribes only to the phases it handles. The
// subscriptions belong to the caller's lifetime, which OnDisable clears; otherwise enabling again
// would add a second set of handlers.
void WatchTouches(const Lifetime& touches, const std::function<void(const Gesture&)>& start,
                  const std::function<void(const Gesture&)>& held, const std::function<void(const Gesture&)>& end) {
    if (start) Gestures::TouchStart().Subscribe(start).AddTo(touches);
    if (held) Gestures::TouchHeld().Subscribe(held).AddTo(touches);
    if (end) Gestures::TouchEnd().Subscribe(end).AddTo(touches);
}
}  // namespace

// An inch is 25.4 mm, so 10 mm at 254 dots per inch gives 100 pixels.
float TrommelUIFreeJoystickControl::ScreenPointsFromMillimeters(float mm) { return mm / 25.4f * Screen::Dpi; }

float TrommelUIFreeJoystickControl::ScreenMillimetersFromPoints(float points) { return points / Screen::Dpi * 25.4f; }

void TrommelUIFreeJoystickControl::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    if (const Ref<GameManager> game = container.GetService<TrommelGame::GameManager>())
        game->Nozzle().Subscribe([this](const Ref<NozzleBase>& nozzle) { OnNozzleChanged(nozzle); }).AddTo(lifetime);
}

void TrommelUIFreeJoystickControl::OnEnable() {
    WatchTouches(
        *_touches, [this](const Gesture& touch) { OnTouchStart(touch); },
        [this](const Gesture& touch) { OnTouchDown(touch); }, [this](const Gesture& touch) { OnTouchEnd(touch); });
}

void TrommelUIFreeJoystickControl::OnFrame() {
    // Covers a touch whose end never reached OnTouchEnd: activeFinger would stay taken and
    // OnTouchStart would refuse new fingers. Stopped game time drops the finger too, and
    // OnTouchDown then ignores it until a new touch starts.
    const bool released = activeFinger >= 0 && Input::Touches().empty() && !Input::PointerHeld();
    if (released || Time::Scale() < std::numeric_limits<float>::min()) {
        touchOrigin = Vec2(0);
        activeFinger = -1;
    }
}

std::optional<Vec2> TrommelUIFreeJoystickControl::Centre() const {
    return IsHeld() ? std::optional(touchOrigin) : std::nullopt;
}

void TrommelUIFreeJoystickControl::InitializeIfNeeded() {
    if (!_currentNozzle) _currentNozzle = FindComponent<NozzleBase>();
}

void TrommelUIFreeJoystickControl::OnTouchStart(const Gesture& touch) {
    if (!_currentNozzle || activeFinger >= 0) return;
    InitializeIfNeeded();
    const float r = ControlRadiusPixels();
    const float percent = *NozzleBase::posPercent;
    // At percent 0.75 the centre lands half a radius left of the finger, and OnTouchDown reads
    // that back as (0.5 + 1) / 2 = 0.75. At 0.2 it lands 0.6 of a radius to the right, giving
    // (-0.6 + 1) / 2 = 0.2.
    const Vec2 side(percent >= 0.5f ? 1 : -1, 0);
    // The centre goes where the present aim puts the finger, so that the nozzle does not jump.
    touchOrigin = touch.position - side * r * std::abs(2 * percent - 1);
    activeFinger = touch.finger;
}

void TrommelUIFreeJoystickControl::OnTouchDown(const Gesture& touch) {
    if (!_currentNozzle || touch.finger != activeFinger) return;
    touchOrigin.y = touch.position.y;
    const float offset = touch.position.x - touchOrigin.x;
    const float r = ControlRadiusPixels();
    // Past the radius the centre is dragged along, so turning back takes effect at once. With a
    // radius of 100 and the finger 130 to the right, the centre moves 30; going back 50 then gives
    // 0.75.
    if (std::abs(offset) > r) touchOrigin = touch.position - Vec2(offset > 0 ? 1 : -1, 0) * r;
    Control((std::clamp(offset / r, -1.f, 1.f) + 1) * 0.5f, {});
}

void TrommelUIFreeJoystickControl::OnTouchEnd(const Gesture& touch) {
    if (!_currentNozzle || touch.finger != activeFinger) return;
    touchOrigin = Vec2(0);
    activeFinger = -1;
}

void TrommelUIFreeJoystickControl::Control(float turnAmount, Vec2) {
    if (_currentNozzle) _currentNozzle->PosPercent(turnAmount);
}

void TrommelUIFingerTouchControl::OnEnable() {
    touchOrigin = Screen::Size() / 2.f;
    nozzle = FindComponent<NozzleBase>();
    WatchTouches(*_touches, {}, [this](const Gesture& touch) { OnTouchDown(touch); }, {});
}

void TrommelUIFingerTouchControl::OnTouchDown(const Gesture& touch) { Control(touch.position - touchOrigin); }

void TrommelUIFingerTouchControl::Control(Vec2 dir) {
    if (nozzle) nozzle->RotateDir({dir.x, dir.y, 0});
}

void TrommelUI2SidedControls::OnCreate() { nozzle = FindComponent<NozzleBase>(); }

void TrommelUI2SidedControls::Press(const Ref<Image>& image, bool& pressed) {
    if (image) image->SetColor(pressedColor);
    pressed = true;
}

void TrommelUI2SidedControls::Release(const Ref<Image>& image, bool& pressed) {
    if (image) image->SetColor(defaultColor);
    // Only a button that was really down asks for MoveEnd, and OnFrame sends it once even if both
    // are let go between two frames.
    if (pressed) anyUnpressed = true;
    pressed = false;
}

void TrommelUI2SidedControls::OnFrame() {
    if (!nozzle) return;
    // Both buttons held cancel out: neither move is sent.
    if (leftPressed && !rightPressed) nozzle->MoveLeft();
    if (rightPressed && !leftPressed) nozzle->MoveRight();
    if (anyUnpressed) {
        nozzle->MoveEnd();
        anyUnpressed = false;
    }
}

void TrommelUIArcControlsOrigin::CreatePoints() {
    points.clear();
    // The inclusive bound gives segments + 1 points, the last on top of the first, which closes
    // the outline.
    for (int i = 0; i <= segments; ++i) {
        const float a = Radians(20 + static_cast<float>(i) * 360 / static_cast<float>(segments));
        points.emplace_back(std::sin(a) * xradius, std::cos(a) * yradius, 0);
    }
}

void TrommelUIArcControls::OnCreate() {
    ctrlOrigin = FindComponent<TrommelUIArcControlsOrigin>();
    if (ctrlOrigin) strlRadius = ctrlOrigin->Radius();
}

void TrommelUIArcControls::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    if (const Ref<GameManager> game = container.GetService<TrommelGame::GameManager>())
        game->Nozzle().Subscribe([this](const Ref<NozzleBase>& current) { nozzle = current; }).AddTo(lifetime);
}

void TrommelUIArcControls::OnCircleDrag(SceneObject& handle, Vec2 pointer) {
    if (!ctrlOrigin) return;
    const Vec3 origin = ctrlOrigin->Object().Position();
    strlRadius = glm::distance(handle.Position(), origin);
    const Vec2 o(origin.x, origin.y);
    const Vec2 dir = Normalized(pointer - o);
    // Outside the arc the handle stays where it was, though Control has already sent the nozzle to
    // the nearer end.
    if (!Control(dir)) handle.SetPosition(Vec3(o + dir * strlRadius, 0));
}

// Measures from the arc's start, half the range before its centre. With a range of 30, a direction
// 10 degrees past the centre is 25 from the start, so the percent is 25 / 30, about 0.83.
bool TrommelUIArcControls::Control(Vec2 dir) {
    const Vec3 base = ctrlOrigin ? ctrlOrigin->originDir() : Axis::Right;
    const Vec3 start = AngleAxis(-controlDegRange / 2, Object().Forward()) * base;
    const Vec3 to(dir.x, dir.y, 0);
    const float angle = AngleBetween(start, to);
    // The angle has no sign, so the cross product tells the sides apart: negative lies before the
    // start and gives 0, positive beyond the range gives 1.
    const float side = Normalized(glm::cross(start, to)).z;
    const bool beyond = angle > controlDegRange && side > 0;
    const float percent = Clamp01(beyond ? 1 : side < 0 ? 0 : angle / controlDegRange);
    if (nozzle) nozzle->PosPercent(percent);
    return side < 0 || beyond;
}

void TrommelUIArcControlCircle::OnDrag(const PointerEvent& event) {
    if (const Ref<TrommelUIArcControls> arc = FindComponent<TrommelUIArcControls>())
        arc->OnCircleDrag(Object(), event.position);
}

}  // namespace TrommelGame
