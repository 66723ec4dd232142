/*
 * Converts between world space, screen pixels, viewport fractions and device pixels for
 * orthographic cameras, and picks the main camera. One process-wide screen state holds the
 * target's size, and the conversions read it afresh on each call, so a resize takes effect at
 * once. They all rest on a single scale, pixels per world unit, taken from the screen's height;
 * width only decides how much is seen sideways. The camera's position lands on the middle of the
 * screen, and its rotation plays no part.
 */
#include "platform/render/camera.h"

#include "platform/core/world.h"

namespace eng {

namespace {
struct ScreenState {
    int width = 1280, height = 720;
    bool fullScreen = false;
    std::function<void(bool)> handler;
};
ScreenState& Scr() {
    static ScreenState s;
    return s;
}
}  // namespace

// All four corners are mapped because under a rotation any of them may become an extreme.
Rect2 Rect2::Around(const Affine2& m, Vec2 min, Vec2 max) {
    Vec2 p = m.Apply(min);
    Rect2 r{p, p};
    r.Encapsulate(m.Apply({max.x, min.y}));
    r.Encapsulate(m.Apply(max));
    r.Encapsulate(m.Apply({min.x, max.y}));
    return r;
}

void Rect2::Encapsulate(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

int Screen::width() {
    return Scr().width;
}
int Screen::height() {
    return Scr().height;
}
// At least one pixel each way, since aspect and WorldToViewportPoint divide by these.
void Screen::SetSize(int width, int height) {
    Scr().width = std::max(1, width);
    Scr().height = std::max(1, height);
}
bool Screen::fullScreen() {
    return Scr().fullScreen;
}
// The flag is stored before the handler runs, so a handler that reads fullScreen sees the new
// value. It is called even when nothing changed.
void Screen::SetFullScreen(bool on) {
    Scr().fullScreen = on;
    if (Scr().handler) Scr().handler(on);
}
void Screen::SetFullScreenHandler(std::function<void(bool)> handler) {
    Scr().handler = std::move(handler);
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// Half the screen's height covers orthographicSize units: 720 pixels and size 5 give 72. The floor
// keeps a zero or negative size from dividing by zero or flipping the picture.
float Camera::PixelsPerUnit() const {
    return static_cast<float>(Screen::height()) * 0.5f / std::max(orthographicSize, 1e-4f);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 c = transform().position();
    float ppu = PixelsPerUnit();
    return {c.x + (screen.x - 0.5f * static_cast<float>(Screen::width())) / ppu,
            c.y + (screen.y - 0.5f * static_cast<float>(Screen::height())) / ppu, c.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = transform().position();
    float ppu = PixelsPerUnit();
    return {(world.x - c.x) * ppu + 0.5f * static_cast<float>(Screen::width()),
            (world.y - c.y) * ppu + 0.5f * static_cast<float>(Screen::height()), world.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    return ScreenToWorldPoint(
        {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), 0});
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 s = WorldToScreenPoint(world);
    return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z};
}

Rect2 Camera::WorldView() const {
    Vec3 c = transform().position();
    float h = orthographicSize, w = h * aspect();
    return {{c.x - w, c.y - h}, {c.x + w, c.y + h}};
}

Affine2 Camera::WorldToDevice() const {
    Vec3 c = transform().position();
    float ppu = PixelsPerUnit();
    float hw = 0.5f * static_cast<float>(Screen::width()), hh = 0.5f * static_cast<float>(Screen::height());
    // Device y grows downwards.
    return {ppu, 0, 0, -ppu, hw - c.x * ppu, hh + c.y * ppu};
}

Camera* Camera::main() {
    World* w = World::Current();
    if (!w) return nullptr;
    Camera* named = nullptr;
    Camera* any = nullptr;
    Camera* tagged = nullptr;
    w->ForEachObject([&](GameObject& o) {
        // A tagged camera ends the search in effect: later objects are still visited but skipped.
        if (tagged || !o.activeInHierarchy()) return;
        auto* cam = o.GetComponent<Camera>();
        if (!cam || !cam->enabled()) return;
        if (o.CompareTag("MainCamera"))
            tagged = cam;
        else if (!named && o.name() == "Main Camera")
            named = cam;
        else if (!any)
            any = cam;
    });
    return tagged ? tagged : named ? named : any;
}

}  // namespace eng
