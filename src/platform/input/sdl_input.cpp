/*
 * Translates SDL events one at a time into calls on Input, converting positions, axis directions
 * and device ids on the way. Feed is the entry point: it branches on the event type, uses the
 * screen size last given to SetScreen to turn mouse and touch positions into pixels with y
 * pointing up, and maps joystick instance ids to pad slots. The slot table is filled by connection
 * events and emptied by removal events or CloseGamepads. All of this sits in one static state, so
 * SetScreen has to run before positions are fed and again after a resize.
 */
#include "platform/input/sdl_input.h"

#include <array>

#include "platform/input/input.h"

namespace eng {

namespace {
struct SdlState {
    int width = 1280, height = 720;
    float pixelsPerPoint = 1;
    // Pad slot -> joystick instance id (-1: free) and the opened controller.
    std::array<SDL_JoystickID, kMaxGamepads> ids{-1, -1, -1, -1};
    std::array<SDL_GameController*, kMaxGamepads> controllers{};
};
SdlState& St() {
    static SdlState s;
    return s;
}

// Window points, y down, to pixels, y up. With height 1440 and 2 pixels per point, (100, 50)
// becomes (200, 1440 - 100) = (200, 1340).
Vec2 FromPoints(int x, int y) {
    auto& s = St();
    return {static_cast<float>(x) * s.pixelsPerPoint,
            static_cast<float>(s.height) - static_cast<float>(y) * s.pixelsPerPoint};
}

// Touches arrive as fractions with y down. On a 1280 by 720 target, (0.25, 0.25) becomes (320,
// 540); pixelsPerPoint plays no part.
Vec2 FromNormalised(float x, float y) {
    auto& s = St();
    return {x * static_cast<float>(s.width), (1 - y) * static_cast<float>(s.height)};
}

// Gives the slot that holds this id, or -1. It needs a real instance id: passing -1 would match
// the first free slot.
int PadOf(SDL_JoystickID id) {
    for (int i = 0; i < kMaxGamepads; ++i)
        if (St().ids[static_cast<std::size_t>(i)] == id) return i;
    return -1;
}

GamepadAxis AxisOf(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return GamepadAxis::Count;
    }
}
}  // namespace

void SdlInput::SetScreen(int pixelWidth, int pixelHeight, float pixelsPerPoint) {
    St().width = pixelWidth;
    St().height = pixelHeight;
    // A ratio of zero, below zero or NaN falls back to 1; at 0 every mouse position would collapse
    // to (0, height).
    St().pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

bool SdlInput::Feed(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse is handled as itself
            Input::FingerDown(static_cast<std::int64_t>(e.tfinger.fingerId),
                              FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            Input::FingerMove(static_cast<std::int64_t>(e.tfinger.fingerId),
                              FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            Input::FingerUp(static_cast<std::int64_t>(e.tfinger.fingerId),
                            FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // already seen as a finger
            Input::MouseMove(FromPoints(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            // Left is 0, right is 1, and any other button, middle or side, becomes 2.
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Input::MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, FromPoints(e.button.x, e.button.y));
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::MouseWheel(Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Only the first press of a held key reaches Input; the repeats still count as
            // handled.
            if (e.key.repeat) return true;
            // A phone's back key is the game's Escape.
            Input::Key(e.key.keysym.scancode == SDL_SCANCODE_AC_BACK
                           ? KeyCode::Escape
                           : static_cast<KeyCode>(e.key.keysym.scancode),
                       e.type == SDL_KEYDOWN);
            return true;
        case SDL_CONTROLLERDEVICEADDED: {
            // Takes the first free slot. With all slots taken the device is not opened, and the
            // event still counts as handled.
            for (int i = 0; i < kMaxGamepads; ++i) {
                auto slot = static_cast<std::size_t>(i);
                if (St().ids[slot] != -1) continue;
                // On arrival, which is a device index, good only for opening; removal, axis and
                // button events carry the instance id, so that is what the slot must remember.
                SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
                SDL_JoystickID id =
                    gc ? SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc)) : e.cdevice.which;
                St().ids[slot] = id;
                St().controllers[slot] = gc;
                Input::GamepadConnection(i, true);
                break;
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            int pad = PadOf(e.cdevice.which);
            if (pad >= 0) {
                auto slot = static_cast<std::size_t>(pad);
                if (St().controllers[slot]) SDL_GameControllerClose(St().controllers[slot]);
                St().controllers[slot] = nullptr;
                St().ids[slot] = -1;
                Input::GamepadConnection(pad, false);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            int pad = PadOf(e.caxis.which);
            GamepadAxis axis = AxisOf(e.caxis.axis);
            if (pad < 0 || axis == GamepadAxis::Count) return true;
            // 16384 gives about 0.5 and 32767 gives 1.
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            // SDL's y axes point down; the game's sticks point up.
            if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) v = -v;
            Input::SetGamepadAxis(pad, axis, v);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            int pad = PadOf(e.cbutton.which);
            // The button number is cast unchanged, so GamepadButton must keep SDL's order; numbers
            // from Count up are dropped.
            if (pad >= 0 && e.cbutton.button < static_cast<int>(GamepadButton::Count))
                Input::SetGamepadButton(pad, static_cast<GamepadButton>(e.cbutton.button),
                                        e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        default:
            return false;
    }
}

// Frees each slot as it closes it, so a second call finds nothing to close and later connections
// start again from slot 0.
void SdlInput::CloseGamepads() {
    for (std::size_t i = 0; i < St().controllers.size(); ++i) {
        if (St().controllers[i]) SDL_GameControllerClose(St().controllers[i]);
        St().controllers[i] = nullptr;
        St().ids[i] = -1;
    }
}

}  // namespace eng
