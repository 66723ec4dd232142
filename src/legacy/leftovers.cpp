/*
 * Small components that run independently of one another, driven by start, update, collision and
 * pointer callbacks. Some look up a component in Start, and where that pointer is used later it is
 * null-checked first. Timed work is scheduled by method name and CallMethod maps the name back to
 * a member, so the string in Start must match the one in the dispatch table. The on-screen stick
 * also shapes its output through ResponseCurve.
 */
#include "legacy/leftovers.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "state/game_manager.h"

namespace game::legacy {

void BulletGame::Start() {
    GameManag = world().FindObjectOfType<GameManager>(true);
}

void ConnectedBlock::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (connected || !collision.gameObject || !collision.gameObject->CompareTag("sol")) return;
    connected = true;
    eng::Log::Info("connect");
}

bool plate::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"Dep", &plate::Dep}});
}

void plate::Start() {
    Invoke("Dep", 0.2f);
}

void plate::Dep() {
    const float r = static_cast<float>(eng::Random::Range(-10, -7));
    eng::Transform& t = transform();
    t.SetPosition(t.position() + eng::Vec3{0, r, 30});
    t.SetRotation(t.rotation() + 45);
}

void testComponent::Start() {
    lul = GetComponent<eng::BoxCollider2D>();
}

namespace {
bool SamePicture(const eng::Sprite& a, const eng::Sprite& b) {
    // One texture is enough to decide: both must then point to the same texture object, so a
    // textured sprite never matches a plain shape. Shape, size, corners and points count only when
    // neither has a texture.
    if (a.texture || b.texture) return a.texture == b.texture;
    // The sizes are compared first because std::equal takes its length from a alone and would read
    // past the end of a shorter b.
    const bool samePoints =
        a.points.size() == b.points.size() && std::equal(a.points.begin(), a.points.end(), b.points.begin());
    return a.shape == b.shape && a.size == b.size && a.cornerRadius == b.cornerRadius && samePoints;
}
}  // namespace

void searchSprite::Start() {
    spriteLul = GetComponent<eng::SpriteRenderer>();
}

void searchSprite::Update() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::Space)) return;
    eng::Log::Info("TAP");
    for (auto* sprite : world().FindObjectsOfType<eng::SpriteRenderer>()) {
        const bool same = spriteLul && SamePicture(sprite->sprite, spriteLul->sprite);
        eng::Log::Info(same ? sprite->gameObject()->name() : std::string("NOPE"));
    }
}

bool textureChange::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"saveall", &textureChange::saveall}});
}

void textureChange::Start() {
    InvokeRepeating("saveall", 1, 2);
}

void textureChange::saveall() {
    if (!texture) return;
    eng::Color c{eng::Random::Range(0.0f, 0.3f), eng::Random::Range(0.3f, 1.0f),
                 eng::Random::Range(0.6f, 1.0f), 1};
    auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    for (int x = 0; x < texture->width(); ++x)
        for (int y = 0; y < texture->height(); ++y) {
            texture->SetPixel(x, y, {clamp(c.r), clamp(c.g), clamp(c.b), 1});
            // The step is added to the unclamped colour. A red of 1.2 paints as 1, and a step of
            // -0.3 then brings it to 0.9; from 1.5 the same step would still paint 1.
            c = {c.r + eng::Random::Range(-0.3f, 0.3f), c.g + eng::Random::Range(-0.3f, 0.3f),
                 c.b + eng::Random::Range(-0.3f, 0.3f), 1};
        }
    texture->Apply();
}

// Changes the caller's string as well as reading it. With "hey", the "e" at index 1 turns it into
// "Ohey" and i ends up on 3, the "y"; the result is h, e, y without the added "O".
std::vector<char> TextManip::Walk(std::string& code) {
    std::vector<char> logged;
    for (std::size_t i = 0; i < code.size(); ++i) {
        logged.push_back(code[i]);
        if (code[i] == 'e') {
            code.insert(code.begin(), 'O');
            // Everything moved one place on: carry on after the "e".
            ++i;
        }
    }
    return logged;
}

void TextManip::Start() {
    for (char ch : Walk(CodePower)) eng::Log::Info(std::string(1, ch));
}

void framePers::Start() {
    TextFps = GetComponent<eng::TextMesh>();
}

void framePers::Tick(float seconds) {
    if (seconds <= 0) return;
    FrameRate = std::floor(1 / seconds);
    // The list is a public field and may have been set shorter, while count indexes slots 0 to 2.
    if (avgFpsMemo.size() < 3) avgFpsMemo.resize(3);
    avgFpsMemo[static_cast<std::size_t>(count)] = FrameRate;
    count += 1;
    if (count < 3) return;
    count = 0;
    // Rates of 60, 62 and 62 average 61.33 and show as 61. FrameRate changes on each timed frame,
    // avgFps only here.
    avgFps = (avgFpsMemo[0] + avgFpsMemo[1] + avgFpsMemo[2]) / 3;
    if (TextFps) TextFps->text = std::to_string(static_cast<int>(std::lround(avgFps)));
}

void framePers::Update() {
    Tick(eng::Time::unscaledDeltaTime());
}

// Keys must be in ascending time order, since the first key at or after t closes the segment used.
// With keys (0, 0), (0.5, 0.2), (1, 1), t = 0.75 gives 0.2 + 0.8 * 0.25 / 0.5 = 0.6.
float ResponseCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    return keys.back().value;
}

void JoystickController::Start() {
    if (!joystick) return;
    joystick->transform().SetPosition({});
    joystick->SetActive(false);
}

void JoystickController::OnPointerDown(const eng::PointerEventData& e) {
    // Stored before the null check, so drags are measured correctly even with no stick object to
    // show.
    pressAt_ = e.position;
    if (!joystick) return;
    joystick->SetActive(false);
    joystick->transform().SetPosition({e.position.x, e.position.y, 0});
    joystick->SetActive(true);
}

void JoystickController::OnDrag(const eng::PointerEventData& e) {
    eng::Vec2 d = e.position - pressAt_;
    if (d.Length() > maxPointDistance) d = d.Normalized() * maxPointDistance;
    const eng::Vec2 input = maxPointDistance > 0 ? d / maxPointDistance : eng::Vec2{};
    // The curve gives a factor, not the output itself. With the default straight curve and a reach
    // of 50, a drag of 25 gives an input of 0.5 and an output of 0.5 * 0.5 = 0.25.
    const eng::Vec2 out = input * inputSensitivity.Evaluate(input.Length());
    currentInput = {out.x, out.y, 0};
    if (joystickPoint) joystickPoint->transform().SetLocalPosition({d.x, d.y, 0});
}

void JoystickController::EndDrag() {
    currentInput = eng::Vec3{} * inputSensitivity.Evaluate(0);
    if (joystick) joystick->transform().SetPosition({});
    if (joystickPoint) joystickPoint->transform().SetPosition({});
}

void JoystickController::OnPointerUp(const eng::PointerEventData& e) {
    // A press that never became a drag skips the reset and only hides the stick.
    if (e.dragging) EndDrag();
    if (joystick) joystick->SetActive(false);
}

}  // namespace game::legacy
