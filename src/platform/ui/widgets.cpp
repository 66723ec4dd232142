/*
 * Draws the widgets and turns pointer positions into their values. A position is converted to the
 * widget's own rectangle, mapped to a value, clamped and compared with the old one, and listeners
 * hear only of a real change, apart from drop-downs that ask to report repeated picks. Which
 * drop-down is open is kept by the UiSystem, not by the widget. A scroll view and its bar drive
 * each other, so the view updates the bar silently to avoid a loop.
 */
#include "platform/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/render/style.h"
#include "platform/ui/ui_system.h"

namespace eng {

namespace {
// Rounds to whole pixels, with at least 4 for the text and 1 for its outline, so a strongly shrunk
// interface still asks for a usable size.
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
    // Works on a copy, because a listener may add or remove listeners and so invalidate the loop;
    // such changes count from the next click.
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

// Sets the tint again on every update, so code can flip interactable without telling the button.
// Disabled takes precedence over pressed.
void Button::LateUpdate() {
    if (auto* g = GetComponent<Graphic>())
        g->SetTint(!interactable ? disabledTint : pressed_ ? pressedTint : Color::White());
}

// ---------------- Slider ----------------

float Slider::Clamped(float v) const {
    // The limits may be given in reverse: minValue 10 and maxValue 0 still clamp to 0..10, while
    // the left end of the track stands for 10.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = math::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
}

void Slider::SetValue(float v) {
    float nv = Clamped(v);
    // Compared after clamping and rounding, so with wholeNumbers a drag from 3.1 to 3.4 stays at 3
    // and tells nobody.
    if (nv == value_) return;
    value_ = nv;
    auto fns = onValueChanged;
    for (auto& f : fns) f(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero; the knob then sits at the left end.
    return maxValue != minValue ? math::Clamp01((value_ - minValue) / (maxValue - minValue)) : 0.0f;
}

void Slider::SetFromScreen(Vec2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !interactable) return;
    Rect2 r = rt->rect();
    float knob = 0.5f * r.size().y;
    // The knob's centre travels between points half a height in from each end. On a 200 by 40
    // slider the travel is 160, so a pointer 60 from the left gives (60 - 20) / 160 = 0.25.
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
    // These ends must match the inset used in SetFromScreen, or the knob would not be drawn under
    // the finger.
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
    // The function returns a reference, so the empty caption has to outlive the call. It is needed
    // because value_ can point past the options after ClearOptions.
    static const std::string none;
    return value_ >= 0 && value_ < static_cast<int>(options.size())
               ? options[static_cast<std::size_t>(value_)]
               : none;
}

void Dropdown::SetValueWithoutNotify(int v) {
    // The empty case is handled apart, since std::clamp must not get an upper limit of -1 below
    // its lower limit of 0.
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
    pointer_ = -1;
    const int shown = visibleItemCount();
    if (value_ < first_) ScrollTo(value_);
    // Brings the chosen item to the last row: with 5 rows from item 0 and value_ 7, the list
    // starts at 7 - 5 + 1 = 3 and shows items 3 to 7.
    if (value_ >= first_ + shown) ScrollTo(value_ - shown + 1);
    // Clamps first_ again even if the chosen item already showed, as the options or the room on
    // screen may have changed since the list was last open.
    ScrollTo(first_);
}

void Dropdown::Hide() {
    if (!gameObject()) return;
    pointer_ = -1;
    auto& ui = UiSystem::Of(world());
    // Clears the entry only if it is this one, so disabling a closed drop-down does not close
    // another's list.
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

// Works out afresh, from the present layout and screen size, where the list goes, in device pixels
// with y growing downwards. With a screen 1080 high and a box from 500 to 540, rows are 40 high,
// 13 fit below and 12 above: 20 items open downwards with 13 showing.
Dropdown::ListPlace Dropdown::Place() const {
    ListPlace p{};
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return p;
    p.box = Rect2::Around(rt->localToDevice(), rt->rect().min, rt->rect().max);
    const float h = std::max(p.box.size().y, 1.0f);
    const int n = static_cast<int>(options.size());
    const int wanted = maxVisibleItems > 0 ? std::min(n, maxVisibleItems) : n;
    const int below = static_cast<int>((static_cast<float>(Screen::height()) - p.box.max.y) / h);
    const int above = static_cast<int>(p.box.min.y / h);
    // Opens downwards, or upwards when the screen ends first; a list longer than either side
    // takes the roomier one and scrolls.
    if (wanted <= below) {
        p.visible = wanted;
    } else if (wanted <= above) {
        p.up = true;
        p.visible = wanted;
    } else {
        p.up = above > below;
        p.visible = std::max(1, std::min(wanted, std::max(above, below)));
    }
    // The branch above insists on at least one row; this takes it back when there are no options.
    p.visible = std::min(p.visible, n);
    return p;
}

int Dropdown::visibleItemCount() const {
    return Place().visible;
}

void Dropdown::ScrollTo(int first) {
    const int n = static_cast<int>(options.size());
    // With 20 options and 5 rows the first item ranges over 0..15; a list that fits stays at 0.
    first_ = std::clamp(first, 0, std::max(0, n - visibleItemCount()));
}

Rect2 Dropdown::ItemRect(int i) const {
    const ListPlace p = Place();
    const int slot = i - first_;
    if (slot < 0 || slot >= p.visible) return {};
    const float h = p.box.size().y;
    const float total = h * static_cast<float>(p.visible);
    // A list opening upwards still reads from top to bottom. For a box starting at 800 with three
    // rows of 40, slot 0 starts at 680 and the last row ends at 800, against the box.
    const float y = p.up ? p.box.min.y - total + h * static_cast<float>(slot)
                         : p.box.max.y + h * static_cast<float>(slot);
    return {{p.box.min.x, y}, {p.box.max.x, y + h}};
}

int Dropdown::ItemAt(Vec2 screen) const {
    // Pointer positions have y growing upwards and item rectangles downwards, so y is flipped: on
    // a screen 1080 high, 100 becomes 980.
    Vec2 d{screen.x, static_cast<float>(Screen::height()) - screen.y};
    const int shown = visibleItemCount();
    for (int i = first_; i < first_ + shown && i < static_cast<int>(options.size()); ++i)
        if (ItemRect(i).Contains(d)) return i;
    return -1;
}

void Dropdown::ListPointerDown(int pointer, Vec2 screen) {
    if (ItemAt(screen) < 0) {
        Hide();
        return;
    }
    // Nothing is picked yet. The starting point and first item are kept so that later moves and
    // the release can tell a tap from a drag.
    pointer_ = pointer;
    pressAt_ = screen;
    firstAtPress_ = first_;
    dragged_ = false;
}

bool Dropdown::ListPointerMove(int pointer, Vec2 screen) {
    if (pointer != pointer_) return false;
    const float h = std::max(Place().box.size().y, 1.0f);
    // Screen y grows upwards and the items downwards: pushing the list up brings later items.
    const float dy = screen.y - pressAt_.y;
    // Once set, dragged_ stays set until the next press, so coming back to the starting point does
    // not turn a drag into a pick.
    if (std::fabs(dy) > 0.25f * h) dragged_ = true;
    // Counts from the position at the press, so rounding errors do not pile up from move to move.
    // With rows of 40, a push of 60 up gives 1.5, rounded to 2 items further on.
    if (dragged_) ScrollTo(firstAtPress_ + static_cast<int>(std::lround(dy / h)));
    return true;
}

bool Dropdown::ListPointerUp(int pointer, Vec2 screen, bool canceled) {
    if (pointer != pointer_) return false;
    pointer_ = -1;
    // A drag or a canceled press leaves the list open and the value alone, but the event is still
    // reported as used.
    if (canceled || dragged_) return true;
    const int i = ItemAt(screen);
    // Closes before the listeners run, so they find the drop-down closed, and a list they open is
    // not shut again by this call.
    Hide();
    if (i < 0) return true;
    const int old = value_;
    SetValue(i);
    // SetValue stays silent when the value is unchanged, so the listeners are called from here
    // instead.
    if (notifyUnchangedPick && value_ == old) {
        auto fns = onValueChanged;
        for (auto& f : fns) f(value_);
    }
    return true;
}

void Dropdown::ListScroll(float notches) {
    if (notches != 0) ScrollTo(first_ - static_cast<int>(std::lround(notches)));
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
    // Shapes wait in the mesh while text goes straight to the device; without the flush the box
    // would be painted over its caption.
    ctx.mesh.Flush(ctx.device);
    ctx.device.DrawText(captionText(), Style(fontSize * ctx.pixelsPerUnit, true),
                        m.Apply({r.min.x + 0.3f * h, ay}), {0, 0.5f}, 0, style::kText);
}

// Draws straight in device pixels, as ItemRect delivers them, so shapes get a default transform
// instead of the widget's; only the font size needs the widget's scale. Shapes for all rows go
// first, then one flush, then the texts on top.
void Dropdown::DrawList(RenderDevice& device, MeshBuilder& mesh) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || options.empty()) return;
    float ppu = rt->localToDevice().UniformScale();
    const int shown = visibleItemCount();
    const int last = std::min(first_ + shown, static_cast<int>(options.size())) - 1;
    Rect2 a = ItemRect(first_), b = ItemRect(last);
    Affine2 id;
    Rect2 all{{a.min.x, std::min(a.min.y, b.min.y)}, {a.max.x, std::max(a.max.y, b.max.y)}};
    mesh.CachedRoundedRect(id, all.min - Vec2{3, 3}, all.max + Vec2{3, 3}, 10, style::kOutline);
    mesh.CachedRoundedRect(id, all.min, all.max, 8, style::kPanel.WithAlpha(1));
    for (int i = first_; i <= last; ++i) {
        Rect2 r = ItemRect(i);
        if (i == value_)
            mesh.CachedRoundedRect(id, r.min + Vec2{4, 3}, r.max - Vec2{4, 3}, 8, style::kButton);
    }
    // A list longer than its window shows where it is on a thin bar along its right edge.
    const int n = static_cast<int>(options.size());
    if (n > shown) {
        const float w = std::max(4.0f, 0.08f * all.size().y / static_cast<float>(shown));
        Vec2 t0{all.max.x - w - 4, all.min.y + 6}, t1{all.max.x - 4, all.max.y - 6};
        const float span = t1.y - t0.y;
        // The thumb covers the shown share of the items: with 20 items, 5 rows and first_ 10, it
        // runs from 50% to 75% of the track.
        const float from = t0.y + span * static_cast<float>(first_) / static_cast<float>(n);
        const float to = t0.y + span * static_cast<float>(first_ + shown) / static_cast<float>(n);
        mesh.CachedRoundedRect(id, t0, t1, 0.5f * w, style::kTrack);
        mesh.CachedRoundedRect(id, {t0.x, from}, {t1.x, to}, 0.5f * w, style::kTextDim);
    }
    mesh.Flush(device);
    for (int i = first_; i <= last; ++i) {
        Rect2 r = ItemRect(i);
        device.DrawText(options[static_cast<std::size_t>(i)], Style(fontSize * ppu, i == value_),
                        {r.min.x + 0.3f * r.size().y, r.center().y}, {0, 0.5f}, 0, style::kText);
    }
}

// ---------------- Scroll view ----------------

float ScrollRect::Range() const {
    // How far the content overhangs the viewport: 900 over 600 gives 300, and content that fits
    // gives 0.
    auto* view = GetComponent<RectTransform>();
    RectTransform* c = content.get();
    if (!view || !c) return 0;
    return std::max(0.0f, c->rect().size().y - view->rect().size().y);
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content.get();
    float range = Range();
    // With nothing to scroll the position counts as the top, which also avoids dividing by a zero
    // range.
    if (!c || range <= 0) return 1;
    // The content hangs from the top of the viewport; scrolled down by y.
    return 1 - math::Clamp01(c->anchoredPosition().y / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    RectTransform* c = content.get();
    if (!c) return;
    // Position 1 means offset 0: with a range of 300, position 0.25 puts the content 225 up.
    c->SetAnchoredPosition({c->anchoredPosition().x, (1 - math::Clamp01(v)) * Range()});
    if (Scrollbar* sb = verticalScrollbar.get()) sb->SetValueWithoutNotify(verticalNormalizedPosition());
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.get();
    auto* view = GetComponent<RectTransform>();
    if (!c || !view) return;
    float scale = view->localToDevice().UniformScale();
    // The pointer moves in screen pixels and the content in local units: 30 pixels at scale 1.5
    // move it 20 units. A scale of zero moves nothing.
    float dy = scale > 0 ? e.delta.y / scale : 0;
    c->SetAnchoredPosition({c->anchoredPosition().x, math::Clamp(c->anchoredPosition().y + dy, 0, Range())});
    if (Scrollbar* sb = verticalScrollbar.get()) sb->SetValueWithoutNotify(verticalNormalizedPosition());
}

std::vector<ScrollRect*>& ScrollRect::Live() {
    // Created on first use, so it is there for the first view registered, whatever the order of
    // static construction.
    static std::vector<ScrollRect*> live;
    return live;
}

ScrollRect::~ScrollRect() {
    // The list holds plain pointers, so a view must take itself out or leave a dangling one
    // behind.
    std::erase(Live(), this);
}

void ScrollRect::Sync() {
    RectTransform* c = content.get();
    if (!c) return;
    // Content that shrank, or a viewport that grew, can leave the offset beyond the range; this
    // pulls it back.
    float y = math::Clamp(c->anchoredPosition().y, 0, Range());
    if (y != c->anchoredPosition().y) c->SetAnchoredPosition({c->anchoredPosition().x, y});
    if (Scrollbar* sb = verticalScrollbar.get()) {
        auto* view = GetComponent<RectTransform>();
        float ch = c->rect().size().y;
        // The handle shows the visible share, but no less than a tenth: 600 of 12000 would be 0.05
        // and becomes 0.1, which can still be grabbed.
        sb->size = ch > 0 && view ? math::Clamp(view->rect().size().y / ch, 0.1f, 1.0f) : 1.0f;
        sb->SetValueWithoutNotify(verticalNormalizedPosition());
        // Sync runs repeatedly, so the empty check keeps it from adding a listener each time. A
        // bar that already has listeners of its own is not connected here.
        if (sb->onValueChanged.empty()) {
            Ref<ScrollRect> self(this);
            sb->onValueChanged.push_back([self](float v) {
                if (self) self->SetVerticalNormalizedPosition(v);
            });
        }
    }
}

void ScrollRect::DrawGraphic(UiDrawContext& ctx) {
    // Views start out with a clear colour, so they draw no background until given one.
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
    // Centres the handle on the pointer. On a bar 200 high with size 0.25 the handle is 50 and 150
    // remain free, so a pointer 100 up gives (100 - 25) / 150 = 0.5. A handle filling the bar
    // leaves no travel and reads as the top.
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
    // The reverse of the mapping in SetFromScreen; the two must change together, or the handle
    // slips from under the finger.
    float y0 = r.min.y + (r.size().y - handle) * value_;
    ctx.mesh.CachedRoundedRect(m, {r.min.x + 2, y0 + 2}, {r.max.x - 2, y0 + handle - 2}, 0.5f * w - 2,
                               handleColor * tinted());
}

}  // namespace eng
