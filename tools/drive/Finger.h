/// The driver's finger. Positions are fractions of the screen from its bottom left; the game sees one action a frame.
#pragma once

#include <deque>
#include <string>

#include "engine/input/Input.h"

class Finger {
public:
    /// Lifts the finger first if it is down.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    /// Presses or releases unless the finger is that way already.
    void Hold(bool down, Vec2 position = {0.5f, 0.5f});
    /// Presses and releases the button whose object has this name. False when no touch would reach one.
    bool TapButton(const std::string& name);

    /// As it will be once everything asked for has been done.
    bool IsDown() const { return _down; }
    Vec2 Position() const { return _position; }
    bool IsIdle() const { return _actions.empty(); }

    /// Hands the next action to the engine.
    void Act();

private:
    std::deque<Touch> _actions;
    Vec2 _position{0.5f};
    bool _down = false;
};
