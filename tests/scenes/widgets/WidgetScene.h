/// A screen on which tests put widgets, and work them by touch.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/UIQueries.h"
#include "scenes/kit/Kit.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshots.h"

class WidgetScene : public EngineTest {
protected:
    void Tap(const std::string& name) {
        const auto buttons = UIQueries::ReachableButtons();
        const auto button = std::ranges::find(buttons, name, &UIQueries::ReachableButton::name);
        ASSERT_NE(button, buttons.end()) << name;
        TapAt(button->screenPoint);
    }

    /// From the middle of an object, by so many pixels. The finger rests before it lifts.
    void Swipe(const Component& from, Vec2 offset) {
        constexpr int Frames = 8;
        const Vec2 start = from.Object().Position();
        Input::PressFinger(start);
        for (int frame = 0; frame <= 4 * Frames; ++frame) {
            Step();
            Input::MoveFinger(Lerp(start, start + offset, (frame + 1.0f) / Frames));
        }
        Input::ReleaseFinger();
        Step(2);
    }

    Screenshots screenshots;
    SceneObject& screen = kit::Backdrop(kit::ScreenCanvas("UI")).Object();
};
