/*
 * Collects what the host reports about fingers and keys and turns it into the state that holds for
 * one frame. Key changes gather in `next` and finger events in `queued`, until BeginFrame moves
 * them to `now` and `touches`, which the queries read. BeginFrame therefore has to run before the
 * game looks at a frame. Finger events that come too fast are held over to later frames, so a tap
 * is spread out rather than lost.
 */
#include "engine/input/Input.h"

#include <map>
#include <set>

#include "engine/World.h"
#include "engine/input/Screen.h"

namespace {
constexpr int SpaceFinger = 1;

struct Keyboard {
    std::set<Key> pressed, released;
    std::string typed;
};

struct InputState {
    std::vector<Touch> touches, queued;
    Vec2 pointer{0};
    Keyboard now, next;
    std::set<Key> held;
    bool typing = false;
};

InputState& State() { return World::Use<InputState>(); }

/// False when the finger has already changed in this frame, so that the event must wait for the next.
bool Apply(const Touch& event, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back(event);
        return true;
    }
    // A new or finished touch takes no more events in this frame. A press and a release queued
    // together thus show as Began in one frame and Ended in the next.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    if (event.IsOver()) {
        // A move has to be seen before the end that follows it.
        if (touch->phase == TouchPhase::Moved) return false;
        // Only the phase is taken, as end events carry no position; the touch ends where it was
        // last seen.
        touch->phase = event.phase;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Several moves in one frame merge, and their distances add up in delta.
        touch->delta += event.position - std::exchange(touch->position, event.position);
    }
    return true;
}
}  // namespace

std::optional<Key> KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys = {{"Space", Key::Space},
                                                    {"Escape", Key::Escape},
                                                    {"Enter", Key::Enter},
                                                    {"Backspace", Key::Backspace},
                                                    {"Delete", Key::Delete},
                                                    {"Tab", Key::Tab},
                                                    {"Left", Key::Left},
                                                    {"Right", Key::Right},
                                                    {"Up", Key::Up},
                                                    {"Down", Key::Down},
                                                    {"Return", Key::Enter},
                                                    {"MouseRight", Key::MouseRight},
                                                    {"MouseMiddle", Key::MouseMiddle}};
    if (const auto found = keys.find(name); found != keys.end()) return found->second;
    // Any name that is not one character long becomes 0, which is not alphanumeric. The unsigned
    // cast matters because std::isalnum is undefined for negative values.
    const auto letter = static_cast<unsigned char>(name.size() == 1 ? name[0] : 0);
    if (std::isalnum(letter)) return KeyOf(static_cast<char>(std::toupper(letter)));
    return std::nullopt;
}

namespace Input {
const std::vector<Touch>& Touches() { return State().touches; }
// New touches go to the back and removal keeps the order, so index 0 is the oldest finger.
bool PointerPressed() { return !Touches().empty() && Touches()[0].phase == TouchPhase::Began; }
bool PointerHeld() { return !Touches().empty() && !Touches()[0].IsOver(); }
bool PointerReleased() { return !Touches().empty() && Touches()[0].IsOver(); }
Vec2 PointerPosition() { return State().pointer; }

bool KeyPressed(Key key) { return State().now.pressed.contains(key); }
bool KeyHeld(Key key) { return State().held.contains(key); }
bool AnyKeyHeld() { return !State().held.empty(); }
bool KeyReleased(Key key) { return State().now.released.contains(key); }
const std::string& TypedText() { return State().now.typed; }
void SetTyping(bool typing) { State().typing = typing; }

void PressFinger(Vec2 position, int finger) { State().queued.push_back({finger, TouchPhase::Began, position}); }
void MoveFinger(Vec2 position, int finger) { State().queued.push_back({finger, TouchPhase::Moved, position}); }
void ReleaseFinger(int finger) { State().queued.push_back({finger, TouchPhase::Ended}); }

// Queued events are dropped first, so a finger whose press was still waiting never appears at all.
void CancelFingers() {
    State().queued.clear();
    for (const Touch& touch : Touches()) State().queued.push_back({touch.finger, TouchPhase::Cancelled});
}

void SetKey(Key key, bool down) {
    InputState& state = State();
    if (key == Key::Space && down && !state.typing) PressFinger(Screen::Size() / 2.f, SpaceFinger);
    // Sent even while typing, in case Space went down before typing began. Without such a finger,
    // Apply ignores it.
    if (key == Key::Space && !down) ReleaseFinger(SpaceFinger);
    (down ? state.next.pressed : state.next.released).insert(key);
    if (down) {
        // `held` changes at once, while pressed and released wait for BeginFrame. A key tapped
        // between two frames is both pressed and released, but not held.
        state.held.insert(key);
    } else {
        state.held.erase(key);
    }
}

void Type(const std::string& text) { State().next.typed += text; }

void BeginFrame() {
    InputState& state = State();
    state.now = std::exchange(state.next, {});

    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    std::set<int> waiting;
    for (const Touch& event : std::exchange(state.queued, {})) {
        // Once one event of a finger waits, its later ones must wait too. After move, release,
        // press, the press would otherwise pass the waiting release and count as a move of the old
        // touch.
        if (!waiting.contains(event.finger) && Apply(event, state.touches)) continue;
        waiting.insert(event.finger);
        state.queued.push_back(event);
    }
    // With no finger down, the pointer keeps its last position.
    if (!state.touches.empty()) state.pointer = state.touches[0].position;
}
}  // namespace Input
