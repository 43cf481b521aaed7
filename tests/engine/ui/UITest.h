/// A world with one overlay canvas. A canvas unit is half a screen pixel, and its origin is the screen's middle.
#pragma once

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

// Passes within a distance of 0.05, so small rounding differences do not matter; the result
// message shows the actual point.
MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), expected) < 0.05f;
}

class UITest : public EngineTest {
protected:
    // The members root and canvas, declared below, already exist when this body runs.
    UITest() { root.AddComponent<GraphicRaycaster>(); }

    static LayoutTransform& Box(SceneObject& parent, std::string name, Vec2 size = {100, 100}, Vec2 position = {}) {
        LayoutTransform& box = LayoutTransform::Of(parent.AddChild(std::move(name)));
        box.SetSizeDelta(size);
        box.SetAnchoredPosition(position);
        return box;
    }

    // A control that is no Graphic itself gets an Image first, so that a touch has something to
    // hit.
    template <class T>
    static T& Add(SceneObject& parent, std::string name, Vec2 size = {100, 100}, Vec2 position = {}) {
        SceneObject& object = Box(parent, std::move(name), size, position).Object();
        if (!std::is_base_of_v<Graphic, T>) object.AddComponent<Image>();
        return object.AddComponent<T>();
    }

    // Turns canvas units into a screen position: Pixel(300, 0) is 150 pixels right of the middle.
    static Vec2 Pixel(float x, float y) { return (Screen::Size() + Vec2(x, y)) / 2.0f; }

    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 5) {
        // The press has a frame to itself; even moves follow, the last of them ending on the
        // target.
        Input::PressFinger(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::MoveFinger(Lerp(from, to, static_cast<float>(i) / frames));
            Step();
        }
    }

    void Lift() {
        Input::ReleaseFinger();
        Step();
    }

    // Must stay declared before canvas, whose initialiser uses it.
    SceneObject& root = CreateObject("UI");
    Canvas& canvas = root.AddComponent<Canvas>();
};
