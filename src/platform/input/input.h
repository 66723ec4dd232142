// Player input as the game reads it: touches with phases, the mouse (also seen as one touch),
// the keyboard and gamepads.
//
// Positions are screen pixels from the bottom left, y up (as cameras take them). The state is
// filled by events between frames: the window loop calls BeginFrame, then feeds the events of
// the frame (from SDL through sdl_input.h, or from tests through the functions below), then
// runs the World's frame, during which game code queries. Main thread only.
//
// Phases: a touch is Began in the frame its finger went down, Moved in a frame in which it
// moved, Stationary in a frame in which it stayed, Ended or Canceled in the frame it left;
// it is gone the frame after. A finger that goes down and comes up between two frames (a quick
// click or a touchpad tap) is Began in one frame and Ended in the next, never lost.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    bool fromMouse = false;
};

// Keyboard keys by their USB usage numbers (layout independent: "W" is where W is on QWERTY).
enum class KeyCode : int {
    None = 0,
    A = 4,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha1 = 30,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Alpha0,
    Return = 40,
    Escape,
    Backspace,
    Tab,
    Space,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Backslash,
    Semicolon = 51,
    Quote,
    BackQuote,
    Comma,
    Period,
    Slash,
    CapsLock,
    F1 = 58,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Insert = 73,
    Home,
    PageUp,
    Delete,
    End,
    PageDown,
    RightArrow = 79,
    LeftArrow,
    DownArrow,
    UpArrow,
    KeypadDivide = 84,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    Keypad0,
    KeypadPeriod,
    LeftControl = 224,
    LeftShift,
    LeftAlt,
    LeftMeta,
    RightControl,
    RightShift,
    RightAlt,
    RightMeta,
};
inline constexpr int kKeyCount = 256;

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
inline constexpr int kMaxGamepads = 4;

class Input {
  public:
    // ---- Queries (game code) ----
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static Vec2 mousePosition();
    // Buttons 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // How far the mouse wheel turned this frame, in notches: y positive away from the user (up),
    // x positive to the right (a tilting wheel or a touchpad).
    static Vec2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    // Axes -1..1 (y up for sticks), triggers 0..1; zero for a pad that is not there.
    static float GetGamepadAxis(int pad, GamepadAxis axis);
    static bool GetGamepadButton(int pad, GamepadButton button);
    static bool gamepadConnected(int pad);

    // The left mouse button acts as one touch (on by default, as on desktop).
    static bool mouseAsTouch();
    static void SetMouseAsTouch(bool on);

    // ---- Feeding (the window loop, tests) ----
    static void BeginFrame();
    // Forgets everything (tests, scene tools).
    static void Reset();
    // Fingers are identified by any number the source uses; the game sees small ids.
    static void FingerDown(std::int64_t finger, Vec2 position);
    static void FingerMove(std::int64_t finger, Vec2 position);
    static void FingerUp(std::int64_t finger, Vec2 position);
    static void FingerCancel(std::int64_t finger);
    static void MouseMove(Vec2 position);
    static void MouseButton(int button, bool down, Vec2 position);
    // Adds a turn of the wheel to this frame's (several events in one frame add up).
    static void MouseWheel(Vec2 notches);
    static void Key(KeyCode key, bool down);
    static void GamepadConnection(int pad, bool connected);
    static void SetGamepadAxis(int pad, GamepadAxis axis, float value);
    static void SetGamepadButton(int pad, GamepadButton button, bool down);
};

}  // namespace eng
