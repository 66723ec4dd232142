/*
 * Turns raw finger, mouse, key and gamepad events into state that game code can query at any point
 * of a frame. The feeding functions write into one shared InputState and the queries read it back,
 * so both sides must run on the same thread. BeginFrame has to come before a frame's events: it
 * retires touches that have left, ages the others and clears the one-frame press and release
 * marks. Held buttons, keys and gamepad values carry over until an event changes them.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>

namespace eng {

namespace {
// The mouse's own finger number, outside any number a touch source uses.
constexpr std::int64_t kMouseFinger = -0x7fffffffffffffffll;

struct Slot {
    std::int64_t source;
    Touch touch;
    // A finger that went down and came up (or was cancelled) within one frame stays Began for
    // that frame and leaves in the next one, so that both phases are seen.
    bool leavePending = false;
    TouchPhase leavePhase = TouchPhase::Ended;
    // Kept apart from the touch so that the Began frame does not show it: pressed at (10, 10) and
    // released at (14, 10), the touch ends one frame later at (14, 10) with a delta of (4, 0).
    Vec2 leavePosition;
};

struct Pad {
    bool connected = false;
    std::array<float, static_cast<int>(GamepadAxis::Count)> axes{};
    std::bitset<static_cast<int>(GamepadButton::Count)> buttons;
};

struct InputState {
    std::vector<Slot> slots;
    std::vector<Touch> touches;  // the view game code reads, rebuilt on change
    // Has to be set whenever a slot's touch changes or slots come or go, or touches() returns the
    // old list.
    bool dirty = true;
    Vec2 mouse;
    std::bitset<3> mouseHeld, mouseDown, mouseUp;
    Vec2 wheel;  // this frame's turn
    std::bitset<kKeyCount> keys, keysDown, keysUp;
    std::array<Pad, kMaxGamepads> pads;
    bool mouseAsTouch = true;
};

InputState& S() {
    static InputState s;
    return s;
}

// Finds only a finger that is still down. One that has left, or is due to leave, is passed over,
// so the same source can press again while its old slot is still shown.
Slot* Find(std::int64_t source) {
    for (auto& s : S().slots)
        if (s.source == source && !s.leavePending && s.touch.phase != TouchPhase::Ended &&
            s.touch.phase != TouchPhase::Canceled)
            return &s;
    return nullptr;
}

// Gives the lowest id no slot holds: with 0 and 2 taken, it is 1. Slots on their way out still
// count, so two touches in the list never share an id.
int FreeId() {
    for (int id = 0;; ++id) {
        bool used = std::any_of(S().slots.begin(), S().slots.end(),
                                [id](const Slot& s) { return s.touch.fingerId == id; });
        if (!used) return id;
    }
}

bool ValidKey(KeyCode k) {
    return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCount;
}
bool ValidPad(int pad) {
    return pad >= 0 && pad < kMaxGamepads;
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index) {
    auto& t = touches();
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}

// The reference is to the shared vector, which is refilled in place by the first call after a
// change; do not keep iterators into it across events.
const std::vector<Touch>& Input::touches() {
    auto& s = S();
    if (s.dirty) {
        s.touches.clear();
        for (auto& slot : s.slots) s.touches.push_back(slot.touch);
        s.dirty = false;
    }
    return s.touches;
}

Vec2 Input::mousePosition() {
    return S().mouse;
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && S().mouseHeld[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && S().mouseDown[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && S().mouseUp[static_cast<std::size_t>(b)];
}
Vec2 Input::mouseScrollDelta() {
    return S().wheel;
}

bool Input::GetKey(KeyCode k) {
    return ValidKey(k) && S().keys[static_cast<std::size_t>(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    return ValidKey(k) && S().keysDown[static_cast<std::size_t>(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return ValidKey(k) && S().keysUp[static_cast<std::size_t>(k)];
}
// Mouse buttons count as keys here, gamepad buttons do not.
bool Input::anyKey() {
    return S().keys.any() || S().mouseHeld.any();
}

float Input::GetGamepadAxis(int pad, GamepadAxis axis) {
    if (!ValidPad(pad) || axis == GamepadAxis::Count || !S().pads[static_cast<std::size_t>(pad)].connected)
        return 0;
    return S().pads[static_cast<std::size_t>(pad)].axes[static_cast<std::size_t>(axis)];
}

bool Input::GetGamepadButton(int pad, GamepadButton button) {
    if (!ValidPad(pad) || button == GamepadButton::Count) return false;
    auto& p = S().pads[static_cast<std::size_t>(pad)];
    return p.connected && p.buttons[static_cast<std::size_t>(button)];
}

bool Input::gamepadConnected(int pad) {
    return ValidPad(pad) && S().pads[static_cast<std::size_t>(pad)].connected;
}

bool Input::mouseAsTouch() {
    return S().mouseAsTouch;
}
void Input::SetMouseAsTouch(bool on) {
    S().mouseAsTouch = on;
}

void Input::BeginFrame() {
    auto& s = S();
    // Must run before the loop below: a deferred leave becomes Ended or Canceled there, and
    // erasing afterwards would remove it before the game saw it.
    std::erase_if(s.slots, [](const Slot& sl) {
        return sl.touch.phase == TouchPhase::Ended || sl.touch.phase == TouchPhase::Canceled;
    });
    for (auto& sl : s.slots) {
        sl.touch.deltaPosition = {};
        if (sl.leavePending) {
            sl.leavePending = false;
            sl.touch.phase = sl.leavePhase;
            // Taken before the position is overwritten, since it needs the old one.
            sl.touch.deltaPosition = sl.leavePosition - sl.touch.position;
            sl.touch.position = sl.leavePosition;
        } else {
            sl.touch.phase = TouchPhase::Stationary;
        }
    }
    s.dirty = true;
    s.mouseDown.reset();
    s.mouseUp.reset();
    s.keysDown.reset();
    s.keysUp.reset();
    s.wheel = {};
}

void Input::Reset() {
    // The mouse-as-touch choice is a setting rather than input, so it outlives the reset.
    bool mouseAsTouch = S().mouseAsTouch;
    S() = InputState{};
    S().mouseAsTouch = mouseAsTouch;
}

void Input::FingerDown(std::int64_t finger, Vec2 position) {
    // A second press without a release cancels the first touch. If that one began in this same
    // frame its slot remains until later, and the new touch gets another id.
    if (Find(finger)) FingerCancel(finger);
    Touch t;
    t.fingerId = FreeId();
    t.position = position;
    t.phase = TouchPhase::Began;
    t.fromMouse = finger == kMouseFinger;
    Slot slot;
    slot.source = finger;
    slot.touch = t;
    S().slots.push_back(slot);
    S().dirty = true;
}

void Input::FingerMove(std::int64_t finger, Vec2 position) {
    Slot* s = Find(finger);
    if (!s) return;
    // Moves within a frame add up: x going from 10 to 12 and then to 15 gives a delta of 5.
    s->touch.deltaPosition += position - s->touch.position;
    s->touch.position = position;
    // A finger that went down this frame stays Began; it moves from the next frame on.
    if (s->touch.phase != TouchPhase::Began && s->touch.deltaPosition.SqrLength() > 0)
        s->touch.phase = TouchPhase::Moved;
    S().dirty = true;
}

namespace {
// The touch leaves in the next frame when it began in this one.
bool DeferLeave(Slot& s, TouchPhase phase, Vec2 position) {
    if (s.touch.phase != TouchPhase::Began) return false;
    // The touch the game sees is unchanged for now, so the list need not be marked dirty.
    s.leavePending = true;
    s.leavePhase = phase;
    s.leavePosition = position;
    return true;
}
}  // namespace

void Input::FingerUp(std::int64_t finger, Vec2 position) {
    Slot* s = Find(finger);
    if (!s || DeferLeave(*s, TouchPhase::Ended, position)) return;
    s->touch.deltaPosition += position - s->touch.position;
    s->touch.position = position;
    s->touch.phase = TouchPhase::Ended;
    S().dirty = true;
}

void Input::FingerCancel(std::int64_t finger) {
    Slot* s = Find(finger);
    if (!s || DeferLeave(*s, TouchPhase::Canceled, s->touch.position)) return;
    s->touch.phase = TouchPhase::Canceled;
    S().dirty = true;
}

void Input::MouseMove(Vec2 position) {
    S().mouse = position;
    // With the button up there is no mouse finger to find, and the move changes only the pointer.
    if (S().mouseAsTouch) FingerMove(kMouseFinger, position);
}

void Input::MouseButton(int button, bool down, Vec2 position) {
    auto& s = S();
    s.mouse = position;
    if (button < 0 || button >= 3) return;
    auto b = static_cast<std::size_t>(button);
    // Marks are set only on a change, so they must be worked out before mouseHeld is updated. A
    // press and release within one frame leaves both marks set and the button not held.
    if (down && !s.mouseHeld[b]) s.mouseDown[b] = true;
    if (!down && s.mouseHeld[b]) s.mouseUp[b] = true;
    s.mouseHeld[b] = down;
    if (button == 0 && s.mouseAsTouch) {
        if (down)
            FingerDown(kMouseFinger, position);
        else
            FingerUp(kMouseFinger, position);
    }
}

void Input::MouseWheel(Vec2 notches) {
    // One infinite or NaN value would spoil the sum for the rest of the frame.
    if (std::isfinite(notches.x) && std::isfinite(notches.y)) S().wheel += notches;
}

void Input::Key(KeyCode key, bool down) {
    if (!ValidKey(key)) return;
    auto& s = S();
    auto k = static_cast<std::size_t>(key);
    // Repeated down events for a held key set no new mark.
    if (down && !s.keys[k]) s.keysDown[k] = true;
    if (!down && s.keys[k]) s.keysUp[k] = true;
    s.keys[k] = down;
}

void Input::GamepadConnection(int pad, bool connected) {
    if (!ValidPad(pad)) return;
    // Starts from a blank pad either way, so nothing held before a disconnection shows up after
    // reconnecting.
    S().pads[static_cast<std::size_t>(pad)] = Pad{};
    S().pads[static_cast<std::size_t>(pad)].connected = connected;
}

void Input::SetGamepadAxis(int pad, GamepadAxis axis, float value) {
    if (!ValidPad(pad) || axis == GamepadAxis::Count) return;
    S().pads[static_cast<std::size_t>(pad)].axes[static_cast<std::size_t>(axis)] = math::Clamp(value, -1, 1);
}

void Input::SetGamepadButton(int pad, GamepadButton button, bool down) {
    if (!ValidPad(pad) || button == GamepadButton::Count) return;
    S().pads[static_cast<std::size_t>(pad)].buttons[static_cast<std::size_t>(button)] = down;
}

}  // namespace eng
