/// Fingers and keys, as they stand in this frame. The mouse is finger 0, and Space is finger 1 in mid-screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the bottom left.
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Escape is the phone's back button. Letters and digits are KeyOf('R'). The mouse's left button is a finger; its right
/// and middle buttons are keys.
enum class Key : int {
    Space = ' ',
    Escape = 256,
    Enter,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    MouseRight,
    MouseMiddle
};
constexpr Key KeyOf(char capitalOrDigit) { return static_cast<Key>(capitalOrDigit); }
/// "Escape", "R", "7" and so on.
std::optional<Key> KeyNamed(const std::string& name);

namespace Input {
/// Includes the fingers that were lifted in this frame.
const std::vector<Touch>& Touches();

// The oldest finger, for games that follow only one.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// Where a finger was last seen.
Vec2 PointerPosition();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
bool AnyKeyHeld();
/// UTF-8.
const std::string& TypedText();
/// While a text field takes the keyboard, Space is no finger.
void SetTyping(bool typing);

// For the host. A finger changes phase once a frame, so the game sees even the quickest tap begin and end.
void PressFinger(Vec2 position, int finger = 0);
void MoveFinger(Vec2 position, int finger = 0);
void ReleaseFinger(int finger = 0);
void CancelFingers();
void SetKey(Key key, bool down);
void Type(const std::string& text);
void BeginFrame();
}  // namespace Input
