// On-screen sticks: a base and a knob on an interface object. A finger that goes down on the
// base takes the stick until it leaves; the direction is the knob's offset over the base's
// radius (length up to 1), zero inside the dead zone, and a finger is "on" the stick for as
// long as it holds it.
//
// On desktop the same sticks are driven by keys and gamepads, so two people can share one
// computer:
//   left stick:  W A S D;           gamepad 0's left thumbstick
//   right stick: arrow keys, or keypad 8 4 5/2 6;  gamepad 0's right thumbstick, or gamepad
//                1's left thumbstick (a second player with a pad of their own)
// With one human the game reads one stick: either key set then plays. A held key counts as a
// finger on the stick, so releasing the keys is releasing the stick.
#pragma once

#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace eng {

enum class StickSide { Left, Right };

class VirtualJoystick : public Behaviour<VirtualJoystick, Graphic>, public PointerHandler {
  public:
    StickSide side = StickSide::Left;
    // Below this length (0..1) the direction is zero while the stick is still held.
    float deadZone = 0.05f;
    // How far the knob travels, as a fraction of the base's radius.
    float handleRange = 1;
    bool keyboard = true;
    bool gamepads = true;
    // Tints of the base and the knob (the controller sets them in its team's colours).
    Color baseColor{1, 1, 1, 0.55f};
    Color knobColor{1, 1, 1, 0.9f};
    void SetColors(Color base, Color knob) {
        baseColor = base;
        knobColor = knob;
    }

    // The stick's direction now (touch, else keys, else gamepad).
    Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    // A finger (or a key, or a pad past the dead zone) is on the stick.
    bool isTouching() const;

    void DrawGraphic(UiDrawContext& ctx) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    bool WantsDrag() const override { return true; }

  protected:
    void OnDisable() override { Release(); }

  private:
    void Release();
    void SetFromScreen(Vec2 screen);
    Vec2 KeyDirection() const;
    Vec2 PadDirection() const;
    Vec2 ApplyDeadZone(Vec2 v) const;

    int pointer_ = -1;
    Vec2 touch_;  // raw offset over the radius, clamped to length 1
};

}  // namespace eng
