/*
 * Turns a finger, held keys or a gamepad thumbstick into one direction of length up to 1, and
 * draws the base and knob from it. Pointer events record which finger holds the stick and its
 * offset; keys and pads are read afresh on each query. A holding finger outranks keys, and keys
 * outrank pads, both when steering and when drawing.
 */
#include "platform/ui/virtual_joystick.h"

#include "platform/render/style.h"

namespace eng {

// Cuts off without rescaling: with deadZone 0.05 a length of 0.05 gives zero and 0.06 stays 0.06.
// A pad corner of (1, 1) has length 1.41 and shrinks to about (0.71, 0.71).
Vec2 VirtualJoystick::ApplyDeadZone(Vec2 v) const {
    float len = v.Length();
    if (len <= deadZone || len <= 0) return {};
    return len > 1 ? v / len : v;
}

Vec2 VirtualJoystick::KeyDirection() const {
    if (!keyboard) return {};
    auto k = [](KeyCode c) { return Input::GetKey(c) ? 1.0f : 0.0f; };
    Vec2 d;
    if (side == StickSide::Left) {
        d = {k(KeyCode::D) - k(KeyCode::A), k(KeyCode::W) - k(KeyCode::S)};
    } else {
        // Taking the larger of the two keys keeps arrow and keypad held together at 1, not 2.
        float right = std::max(k(KeyCode::RightArrow), k(KeyCode::Keypad6));
        float left = std::max(k(KeyCode::LeftArrow), k(KeyCode::Keypad4));
        float up = std::max(k(KeyCode::UpArrow), k(KeyCode::Keypad8));
        float down = std::max({k(KeyCode::DownArrow), k(KeyCode::Keypad5), k(KeyCode::Keypad2)});
        d = {right - left, up - down};
    }
    return d.Normalized();
}

Vec2 VirtualJoystick::PadDirection() const {
    if (!gamepads) return {};
    auto stick = [](int pad, bool rightThumb) {
        return rightThumb ? Vec2{Input::GetGamepadAxis(pad, GamepadAxis::RightX),
                                 Input::GetGamepadAxis(pad, GamepadAxis::RightY)}
                          : Vec2{Input::GetGamepadAxis(pad, GamepadAxis::LeftX),
                                 Input::GetGamepadAxis(pad, GamepadAxis::LeftY)};
    };
    if (side == StickSide::Left) return stick(0, false);
    Vec2 a = stick(0, true), b = stick(1, false);
    // The stick pushed further wins; on a tie pad 0 does.
    return a.SqrLength() >= b.SqrLength() ? a : b;
}

Vec2 VirtualJoystick::Direction() const {
    // A finger resting inside the dead zone gives zero here; it does not let keys or pads through.
    if (pointer_ >= 0) return ApplyDeadZone(touch_);
    Vec2 keys = KeyDirection();
    if (keys.SqrLength() > 0) return keys;
    return ApplyDeadZone(PadDirection());
}

bool VirtualJoystick::isTouching() const {
    if (pointer_ >= 0) return true;
    if (KeyDirection().SqrLength() > 0) return true;
    return PadDirection().Length() > deadZone;
}

void VirtualJoystick::SetFromScreen(Vec2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect2 r = rt->rect();
    // A 200 by 160 rectangle with handleRange 0.5 gives a radius of 40, so a finger 20 units off
    // centre reads 0.5. The lower bounds keep the divisor above zero.
    float radius = 0.5f * std::min(r.size().x, r.size().y) * std::max(handleRange, 1e-3f);
    Vec2 v = (rt->ScreenToLocal(screen) - r.center()) / std::max(radius, 1e-4f);
    touch_ = v.Length() > 1 ? v.Normalized() : v;
}

void VirtualJoystick::OnPointerDown(const PointerEventData& e) {
    if (pointer_ >= 0) return;  // one finger per stick
    pointer_ = e.pointerId;
    SetFromScreen(e.position);
}

void VirtualJoystick::OnDrag(const PointerEventData& e) {
    if (e.pointerId == pointer_) SetFromScreen(e.position);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId == pointer_) Release();
}

void VirtualJoystick::Release() {
    pointer_ = -1;
    touch_ = {};
}

void VirtualJoystick::DrawGraphic(UiDrawContext& ctx) {
    Rect2 r = ctx.rect.rect();
    const Affine2& m = ctx.rect.localToDevice();
    float radius = 0.5f * std::min(r.size().x, r.size().y);
    Vec2 c = r.center();
    Color tint = tinted();
    Color base = baseColor * tint, knob = knobColor * tint;
    // Large see-through circles: cached pictures, each with its rim in one blend.
    ctx.mesh.CachedCircle(m, c, radius, base, {radius * 0.08f, style::kOutline.WithAlpha(0.5f * base.a)});
    ctx.mesh.CachedCircle(m, c, radius * 0.55f, base.WithAlpha(base.a * 0.6f));
    // Subtracting the knob's own share makes its edge just meet the base's edge at full deflection
    // when handleRange is 1.
    Vec2 k = c + Direction() * (radius * handleRange * (1 - style::kStickKnobFraction));
    if (pointer_ < 0 && !isTouching()) k = c;
    float kr = radius * style::kStickKnobFraction;
    ctx.mesh.CachedCircle(m, k, kr, knob, {kr * 0.14f, style::kOutline.WithAlpha(knob.a)});
}

}  // namespace eng
