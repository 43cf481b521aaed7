/*
 * Builds a floating joystick from nested pills and hands the pad and knob to its component, with
 * the pad inactive at first.
 */
#include "scenes/kit/Joystick.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"

namespace kit {
namespace {

constexpr float KnobSize = 130;
constexpr float PadMargin = 16;

}  // namespace

FloatingJoystick& Joystick(SceneObject& parent, float travel, JoystickWays ways) {
    auto& joystick = Node(parent, "Joystick").AddComponent<FloatingJoystick>();
    joystick.travel = travel;
    joystick.horizontalOnly = ways == JoystickWays::Sideways;

    // Turns the travel from screen pixels into canvas units, both ways from the middle: 100 on a
    // screen 540 wide gives 2 * 100 * 1080 / 540 = 400. The pad is then 400 + 130 + 16 = 546 wide,
    // and only 146 high when sideways.
    const float span = 2 * travel * Canvas::ReferenceSize.x / Screen::Width;
    const Vec2 padSize = Vec2(span, joystick.horizontalOnly ? 0 : span) + KnobSize + PadMargin;
    SceneObject& pad = Pill(joystick.Object(), "Pad", Center(padSize), UIPalette::Ink.WithAlpha(0.25f)).Object();
    SceneObject& knob = Pill(pad, "Knob", Center(Vec2(KnobSize)), UIPalette::White.WithAlpha(0.8f)).Object();
    Pill(knob, "Cap", Fill(18), UIPalette::Blue.WithAlpha(0.8f));
    pad.SetActive(false);
    joystick.pad = pad;
    joystick.knob = knob;
    return joystick;
}

}  // namespace kit
