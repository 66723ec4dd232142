#include "platform/ui/widgets.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/render/style.h"
#include "platform/ui/ui_system.h"

namespace eng {

namespace {
TextStyle Style(float px, bool bold) {
    TextStyle ts;
    ts.pixelSize = std::max(4, static_cast<int>(std::lround(px)));
    ts.bold = bold;
    ts.outline = std::max(1, static_cast<int>(std::lround(px * style::kTextOutlinePer100 / 100)));
    ts.outlineColor = style::kTextOutline;
    return ts;
}
}  // namespace

// ---------------- Button ----------------

void Button::Click() {
    if (!interactable) return;
    for (auto& c : onClick)
        if (Component* t = c.target.get()) t->Invoke(c.method, c.delay);
    auto fns = listeners;
    for (auto& f : fns) f();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = interactable;
}
void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}
void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::LateUpdate() {
    if (auto* g = GetComponent<Graphic>())
        g->SetTint(!interactable ? disabledTint : pressed_ ? pressedTint : Color::White());
}

// ---------------- Slider ----------------

float Slider::Clamped(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = math::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
}

void Slider::SetValue(float v) {
    float nv = Clamped(v);
    if (nv == value_) return;
    value_ = nv;
    auto fns = onValueChanged;
    for (auto& f : fns) f(value_);
}

float Slider::normalizedValue() const {
    return maxValue != minValue ? math::Clamp01((value_ - minValue) / (maxValue - minValue)) : 0.0f;
}

void Slider::SetFromScreen(Vec2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !interactable) return;
    Rect2 r = rt->rect();
    float knob = 0.5f * r.size().y;
    float t = (rt->ScreenToLocal(screen).x - r.min.x - knob) / std::max(r.size().x - 2 * knob, 1e-4f);
    SetValue(minValue + (maxValue - minValue) * math::Clamp01(t));
}

void Slider::OnPointerDown(const PointerEventData& e) {
    SetFromScreen(e.position);
}
void Slider::OnDrag(const PointerEventData& e) {
    SetFromScreen(e.position);
}

void Slider::DrawGraphic(UiDrawContext& ctx) {
    Rect2 r = ctx.rect.rect();
    const Affine2& m = ctx.rect.localToDevice();
    float h = r.size().y, knob = 0.5f * h;
    float cy = r.center().y, half = 0.17f * h;
    Vec2 a{r.min.x + knob, cy - half}, b{r.max.x - knob, cy + half};
    float x = a.x + (b.x - a.x) * normalizedValue();
    Color tint = tinted();
    ctx.mesh.CachedRoundedRect(m, a - Vec2{half, half * 0.4f}, b + Vec2{half, half * 0.4f}, half * 1.4f,
                               style::kOutline * tint);
    ctx.mesh.CachedRoundedRect(m, a, b, half, trackColor * tint);
    if (x > a.x) ctx.mesh.CachedRoundedRect(m, a, {x, b.y}, half, fillColor * tint);
    ctx.mesh.CachedCircle(m, {x, cy}, knob * 0.86f, color * tint, {knob * 0.16f, style::kOutline * tint});
}

// ---------------- Drop-down ----------------

const std::string& Dropdown::captionText() const {
    static const std::string none;
    return value_ >= 0 && value_ < static_cast<int>(options.size())
               ? options[static_cast<std::size_t>(value_)]
               : none;
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int v) {
    int old = value_;
    SetValueWithoutNotify(v);
    if (value_ == old) return;
    auto fns = onValueChanged;
    for (auto& f : fns) f(value_);
}

void Dropdown::Show() {
    if (!interactable || !gameObject()->activeInHierarchy()) return;
    UiSystem::Of(world()).SetOpenDropdown(this);
}

void Dropdown::Hide() {
    if (!gameObject()) return;
    auto& ui = UiSystem::Of(world());
    if (ui.openDropdown() == this) ui.SetOpenDropdown(nullptr);
}

bool Dropdown::isExpanded() const {
    return gameObject() && UiSystem::Of(world()).openDropdown() == this;
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (isExpanded())
        Hide();
    else
        Show();
}

Rect2 Dropdown::ItemRect(int i) const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    Rect2 box = Rect2::Around(rt->localToDevice(), rt->rect().min, rt->rect().max);
    float h = box.size().y;
    float total = h * static_cast<float>(options.size());
    // Opens downwards, or upwards when the screen ends first.
    bool up = box.max.y + total > static_cast<float>(Screen::height()) && box.min.y - total >= 0;
    float y = up ? box.min.y - total + h * static_cast<float>(i) : box.max.y + h * static_cast<float>(i);
    return {{box.min.x, y}, {box.max.x, y + h}};
}

int Dropdown::ItemAt(Vec2 screen) const {
    Vec2 d{screen.x, static_cast<float>(Screen::height()) - screen.y};
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (ItemRect(i).Contains(d)) return i;
    return -1;
}

void Dropdown::ListPress(Vec2 screen) {
    int i = ItemAt(screen);
    Hide();
    if (i >= 0) SetValue(i);
}

void Dropdown::DrawGraphic(UiDrawContext& ctx) {
    Rect2 r = ctx.rect.rect();
    const Affine2& m = ctx.rect.localToDevice();
    float h = r.size().y;
    Color c = tinted();
    ctx.mesh.CachedRoundedRect(m, r.min, r.max, 0.25f * h, c, {3, style::kOutline * c});
    // The arrow points down when closed, up when open.
    float ax = r.max.x - 0.5f * h, ay = r.center().y, s = 0.16f * h;
    Vec2 tri[3] = {{ax - s, ay + s * 0.5f}, {ax + s, ay + s * 0.5f}, {ax, ay - s * 0.7f}};
    if (isExpanded()) tri[0].y = tri[1].y = ay - s * 0.5f, tri[2].y = ay + s * 0.7f;
    ctx.mesh.Polygon(m, tri, 3, style::kText);
    ctx.mesh.Flush(ctx.device);
    ctx.device.DrawText(captionText(), Style(fontSize * ctx.pixelsPerUnit, true),
                        m.Apply({r.min.x + 0.3f * h, ay}), {0, 0.5f}, 0, style::kText);
}

void Dropdown::DrawList(RenderDevice& device, MeshBuilder& mesh) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || options.empty()) return;
    float ppu = rt->localToDevice().UniformScale();
    Rect2 first = ItemRect(0), last = ItemRect(static_cast<int>(options.size()) - 1);
    Affine2 id;
    Rect2 all{{first.min.x, std::min(first.min.y, last.min.y)},
              {first.max.x, std::max(first.max.y, last.max.y)}};
    mesh.CachedRoundedRect(id, all.min - Vec2{3, 3}, all.max + Vec2{3, 3}, 10, style::kOutline);
    mesh.CachedRoundedRect(id, all.min, all.max, 8, style::kPanel.WithAlpha(1));
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        Rect2 r = ItemRect(i);
        if (i == value_)
            mesh.CachedRoundedRect(id, r.min + Vec2{4, 3}, r.max - Vec2{4, 3}, 8, style::kButton);
    }
    mesh.Flush(device);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        Rect2 r = ItemRect(i);
        device.DrawText(options[static_cast<std::size_t>(i)], Style(fontSize * ppu, i == value_),
                        {r.min.x + 0.3f * r.size().y, r.center().y}, {0, 0.5f}, 0, style::kText);
    }
}

// ---------------- Scroll view ----------------

float ScrollRect::Range() const {
    auto* view = GetComponent<RectTransform>();
    RectTransform* c = content.get();
    if (!view || !c) return 0;
    return std::max(0.0f, c->rect().size().y - view->rect().size().y);
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content.get();
    float range = Range();
    if (!c || range <= 0) return 1;
    // The content hangs from the top of the viewport; scrolled down by y.
    return 1 - math::Clamp01(c->anchoredPosition().y / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    RectTransform* c = content.get();
    if (!c) return;
    c->SetAnchoredPosition({c->anchoredPosition().x, (1 - math::Clamp01(v)) * Range()});
    if (Scrollbar* sb = verticalScrollbar.get()) sb->SetValueWithoutNotify(verticalNormalizedPosition());
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.get();
    auto* view = GetComponent<RectTransform>();
    if (!c || !view) return;
    float scale = view->localToDevice().UniformScale();
    float dy = scale > 0 ? e.delta.y / scale : 0;
    c->SetAnchoredPosition({c->anchoredPosition().x, math::Clamp(c->anchoredPosition().y + dy, 0, Range())});
    if (Scrollbar* sb = verticalScrollbar.get()) sb->SetValueWithoutNotify(verticalNormalizedPosition());
}

std::vector<ScrollRect*>& ScrollRect::Live() {
    static std::vector<ScrollRect*> live;
    return live;
}

ScrollRect::~ScrollRect() {
    std::erase(Live(), this);
}

void ScrollRect::Sync() {
    RectTransform* c = content.get();
    if (!c) return;
    float y = math::Clamp(c->anchoredPosition().y, 0, Range());
    if (y != c->anchoredPosition().y) c->SetAnchoredPosition({c->anchoredPosition().x, y});
    if (Scrollbar* sb = verticalScrollbar.get()) {
        auto* view = GetComponent<RectTransform>();
        float ch = c->rect().size().y;
        sb->size = ch > 0 && view ? math::Clamp(view->rect().size().y / ch, 0.1f, 1.0f) : 1.0f;
        sb->SetValueWithoutNotify(verticalNormalizedPosition());
        if (sb->onValueChanged.empty()) {
            Ref<ScrollRect> self(this);
            sb->onValueChanged.push_back([self](float v) {
                if (self) self->SetVerticalNormalizedPosition(v);
            });
        }
    }
}

void ScrollRect::DrawGraphic(UiDrawContext& ctx) {
    if (color.a <= 0) return;
    Rect2 r = ctx.rect.rect();
    ctx.mesh.CachedRoundedRect(ctx.rect.localToDevice(), r.min, r.max, style::kCorner, tinted());
}

// ---------------- Scroll bar ----------------

void Scrollbar::SetValue(float v) {
    float nv = math::Clamp01(v);
    if (nv == value_) return;
    value_ = nv;
    auto fns = onValueChanged;
    for (auto& f : fns) f(value_);
}

void Scrollbar::SetFromScreen(Vec2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect2 r = rt->rect();
    float handle = r.size().y * math::Clamp01(size);
    float free = r.size().y - handle;
    float y = rt->ScreenToLocal(screen).y - r.min.y - 0.5f * handle;
    SetValue(free > 0 ? y / free : 1);
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    SetFromScreen(e.position);
}
void Scrollbar::OnDrag(const PointerEventData& e) {
    SetFromScreen(e.position);
}

void Scrollbar::DrawGraphic(UiDrawContext& ctx) {
    Rect2 r = ctx.rect.rect();
    const Affine2& m = ctx.rect.localToDevice();
    float w = r.size().x;
    ctx.mesh.CachedRoundedRect(m, r.min, r.max, 0.5f * w, style::kTrack * tinted());
    float handle = r.size().y * math::Clamp01(size);
    float y0 = r.min.y + (r.size().y - handle) * value_;
    ctx.mesh.CachedRoundedRect(m, {r.min.x + 2, y0 + 2}, {r.max.x - 2, y0 + handle - 2}, 0.5f * w - 2,
                               handleColor * tinted());
}

}  // namespace eng
