/*
 * Turns requests in fractions of the screen into a queue of touches in screen units, which Act
 * gives to the engine one by one. The finger's own state changes at once, ahead of the queue.
 */
#include "tools/drive/Finger.h"

#include "engine/input/Screen.h"
#include "engine/ui/UIQueries.h"

void Finger::Press(Vec2 position) {
    // Keeps a second press from following the first without an end between them.
    Release();
    _down = true;
    _position = position;
    _actions.push_back({.phase = TouchPhase::Began, .position = position * Screen::Size()});
}

void Finger::Move(Vec2 position) {
    _position = position;
    // With the finger up, only the position is remembered.
    if (_down) _actions.push_back({.phase = TouchPhase::Moved, .position = position * Screen::Size()});
}

void Finger::Release() {
    // A second release adds nothing.
    if (std::exchange(_down, false)) _actions.push_back({.phase = TouchPhase::Ended});
}

void Finger::Hold(bool down, Vec2 position) {
    if (down != _down) down ? Press(position) : Release();
}

bool Finger::TapButton(const std::string& name) {
    const auto buttons = UIQueries::ReachableButtons();
    const auto button = std::ranges::find(buttons, name, &UIQueries::ReachableButton::name);
    if (button == buttons.end()) return false;
    // Press multiplies by the screen's size again.
    Press(button->screenPoint / Screen::Size());
    Release();
    return true;
}

void Finger::Act() {
    if (_actions.empty()) return;
    const Touch action = _actions.front();
    _actions.pop_front();
    if (action.phase == TouchPhase::Began) Input::PressFinger(action.position);
    if (action.phase == TouchPhase::Moved) Input::MoveFinger(action.position);
    if (action.phase == TouchPhase::Ended) Input::ReleaseFinger();
}
