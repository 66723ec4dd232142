/*
 * Runs the interface once a frame: a layout pass walks the canvases, stores a rectangle and a
 * device transform in each RectTransform it reaches, and lists the objects that can be hit.
 * Pointer handling searches that list from the top down and keeps one Press per finger from touch
 * down to release. Tweens then step, and a second layout pass refreshes the rectangles that
 * DrawOverlay reads. Layout must therefore come before both pointers and drawing, and the hit list
 * is only as fresh as the last layout.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace eng {

namespace {
// Pixels a pointer must travel before a drag handler on a parent takes it from a child.
constexpr float kDragThreshold = 10;

Rect2 DeviceBox(const RectTransform& rt) {
    return Rect2::Around(rt.localToDevice(), rt.rect().min, rt.rect().max);
}

Rect2 Intersect(Rect2 a, Rect2 b) {
    Rect2 r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    if (r.max.x < r.min.x) r.max.x = r.min.x;
    if (r.max.y < r.min.y) r.max.y = r.min.y;
    return r;
}

template <class F>
void ForHandlers(GameObject* obj, F&& f) {
    // Handlers may add or remove components, or destroy the object, while they run. So references
    // are collected first, and each is checked again just before its call; a component disabled by
    // an earlier handler is skipped.
    if (!obj) return;
    std::vector<Ref<Component>> comps;
    for (auto& c : obj->components()) comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c && c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get())) f(*h);
}
}  // namespace

UiSystem::~UiSystem() {
    if (renderSystem_) renderSystem_->RemoveOverlay(this);
}

UiSystem& UiSystem::Of(World& world) {
    if (auto* s = world.GetSystem<UiSystem>()) return *s;
    return *world.AddSystem<UiSystem>();
}

// The hit list holds plain RectTransform pointers, so it must be empty before the scene's objects
// go. Tweens stay listed; AdvanceTweens drops those whose target is gone.
void UiSystem::BeforeSceneUnload(World&) {
    hits_.clear();
    presses_.clear();
    openDropdown_.reset();
}

void UiSystem::SetOpenDropdown(Dropdown* d) {
    openDropdown_ = Ref<Dropdown>(d);
}
Dropdown* UiSystem::openDropdown() const {
    return openDropdown_.get();
}

// The world's active top-level canvases, by sorting order (a canvas inside another canvas is
// laid out and drawn as part of it).
static std::vector<Canvas*> RootCanvases(World& world) {
    std::vector<Canvas*> canvases;
    // The live list is not tied to one world, hence the world test below.
    for (Canvas* c : Canvas::Live()) {
        GameObject* o = c->gameObject();
        if (!o || &o->world() != &world || o->isDestroyed() || !c->enabled() || !o->activeInHierarchy())
            continue;
        // The search starts at the parent, so a canvas does not find itself and count as nested.
        if (o->transform().parent() && o->transform().parent()->gameObject()->GetComponentInParent<Canvas>())
            continue;
        canvases.push_back(c);
    }
    // A stable sort keeps canvases with equal sortingOrder in the same relative order as the live
    // list, so they don't swap places by chance.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

// ---------------- Layout ----------------

// The first component of the object playing a role (the layout walk runs every frame over every
// interface object, so it tests role bits rather than casting each component).
template <class T>
static T* WithRole(GameObject& obj, Component::Role role) {
    // The cast is unchecked: pass only a role that T and its subclasses alone report.
    for (auto& c : obj.components())
        if (c->HasRole(role)) return static_cast<T*>(c.get());
    return nullptr;
}

// Rebuilds the hit list from nothing in drawing order, which Raycast relies on.
void UiSystem::Layout(World& world) {
    hits_.clear();
    std::vector<Canvas*> canvases = RootCanvases(world);
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (auto* c : canvases) {
        // The floor of 1 keeps an unset reference resolution from dividing by zero.
        float sw = w / std::max(c->referenceResolution.x, 1.0f),
              sh = h / std::max(c->referenceResolution.y, 1.0f);
        // The whole reference fits: the tighter of the two ratios.
        c->scale_ = std::min(sw, sh);
        // Canvas units start at the bottom left with y up, device pixels at the top left with y
        // down, so y is negated and shifted by the screen height. Spare room widens the canvas
        // rather than being cut off: a 1600x720 screen with a 1280x720 reference has scale 1 and a
        // canvas of 1600x720 units.
        Affine2 canvasToDevice{c->scale_, 0, 0, -c->scale_, 0, h};
        Rect2 rect{{0, 0}, {w / c->scale_, h / c->scale_}};
        GameObject& root = *c->gameObject();
        if (auto* rt = root.GetComponent<RectTransform>()) {
            rt->rect_ = rect;
            rt->localToDevice_ = canvasToDevice;
            rt->laidOut_ = true;
        }
        for (auto* child : root.transform().children())
            LayoutNode(*child->gameObject(), canvasToDevice, rect, c->scale_, false, {});
    }
    // Views sync after the whole tree is laid out, so they see rectangles from this pass.
    std::vector<ScrollRect*> views = ScrollRect::Live();
    for (ScrollRect* s : views) {
        GameObject* o = s->gameObject();
        if (o && &o->world() == &world && !o->isDestroyed() && o->activeInHierarchy()) s->Sync();
    }
}

// Places one object inside its parent's rectangle, then recurses with its own transform and
// rectangle. Inactive objects are skipped with all their children and keep the rectangles they
// had. The clip is passed by value, so narrowing it for a scroll view affects its descendants but
// not its siblings.
void UiSystem::LayoutNode(GameObject& obj, const Affine2& parentToDevice, Rect2 parentRect, float scale,
                          bool clipped, Rect2 clip) {
    if (!obj.activeSelf()) return;
    // The grid arranges before this object's rectangle is worked out and before its children are
    // visited, so what it changes there counts in the same pass.
    if (auto* g = WithRole<GridLayoutGroup>(obj, Component::kRoleLayoutGroup); g && g->enabled())
        g->Arrange();
    Transform& t = obj.transform();
    Vec3 ls = t.localScale();
    Affine2 local;
    Rect2 rect = parentRect;
    auto* rt = WithRole<RectTransform>(obj, Component::kRoleRectTransform);
    if (rt) {
        // The anchors pick a span of the parent, sizeDelta is added to that span, and the pivot is
        // placed within it. In a parent 400 wide, anchors at 1, pivot 1, sizeDelta 16 and offset
        // -4 give a span of 0, a width of 16 and a pivot at 396, so the object covers 380 to 396.
        Vec2 psize = parentRect.size();
        Vec2 amin{parentRect.min.x + psize.x * rt->anchorMin.x, parentRect.min.y + psize.y * rt->anchorMin.y};
        Vec2 amax{parentRect.min.x + psize.x * rt->anchorMax.x, parentRect.min.y + psize.y * rt->anchorMax.y};
        Vec2 span = amax - amin;
        Vec2 size = span + rt->sizeDelta;
        Vec2 pivotPos{amin.x + span.x * rt->pivot.x, amin.y + span.y * rt->pivot.y};
        pivotPos += rt->anchoredPosition();
        // The pivot is the local origin, so rotation and scale turn about it and the rectangle is
        // expressed relative to it.
        local = parentToDevice * Affine2::Trs(pivotPos, t.localRotation(), {ls.x, ls.y});
        rect = {{-rt->pivot.x * size.x, -rt->pivot.y * size.y},
                {(1 - rt->pivot.x) * size.x, (1 - rt->pivot.y) * size.y}};
        rt->rect_ = rect;
        rt->localToDevice_ = local;
        rt->canvasScale_ = scale;
        rt->laidOut_ = true;
        bool target = false;
        for (auto& c : obj.components())
            if (c->HasRole(Component::kRoleGraphic) && c->enabled() &&
                static_cast<Graphic*>(c.get())->raycastTarget)
                target = true;
        // Recorded before the clip below is narrowed, so a scroll view is itself limited by its
        // ancestors' clips alone. An object gets one entry however many graphics it has.
        if (target) hits_.push_back({Ref<GameObject>(&obj), rt, clipped, clip});
        if (WithRole<ScrollRect>(obj, Component::kRoleScrollRect)) {
            Rect2 box = DeviceBox(*rt);
            // A nested view can be hit only where all the enclosing views overlap.
            clip = clipped ? Intersect(clip, box) : box;
            clipped = true;
        }
    } else {
        // Without a RectTransform the object only moves, turns and scales its children, which
        // still anchor to the rectangle of the nearest ancestor that has one.
        Vec3 lp = t.localPosition();
        local = parentToDevice * Affine2::Trs({lp.x, lp.y}, t.localRotation(), {ls.x, ls.y});
    }
    for (auto* child : t.children()) LayoutNode(*child->gameObject(), local, rect, scale, clipped, clip);
}

GameObject* UiSystem::Raycast(Vec2 screen) const {
    // Screen points have y up; the stored transforms and clips use device pixels with y down.
    Vec2 device{screen.x, static_cast<float>(Screen::height()) - screen.y};
    // Walks backwards because the last entry is drawn on top.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        GameObject* o = it->object.get();
        // The object may have been destroyed or switched off since the layout.
        if (!o || !o->activeInHierarchy()) continue;
        if (it->clipped && !it->clip.Contains(device)) continue;
        // Something scaled to nothing (a popup shrunk away) covers no point of the screen.
        const Affine2& m = it->rect->localToDevice();
        if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) continue;
        // Testing the point in the object's own space keeps the hit exact for rotated and scaled
        // objects.
        if (it->rect->rect().Contains(m.Inverse().Apply(device))) return o;
    }
    return nullptr;
}

// ---------------- Pointers ----------------

GameObject* UiSystem::HandlerOf(GameObject* hit, bool forDrag) const {
    // Climbs from the hit object to the nearest one with an enabled pointer handler. With forDrag
    // the handler must also want drags, so one touch can press a child and drag its parent.
    for (GameObject* o = hit; o;
         o = o->transform().parent() ? o->transform().parent()->gameObject() : nullptr) {
        bool found = false;
        for (auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get());
                h && c->isActiveAndEnabled() && (!forDrag || h->WantsDrag()))
                found = true;
        if (found) return o;
    }
    return nullptr;
}

void UiSystem::HandlePointers() {
    const auto& touches = Input::touches();
    // Forgets fingers that are no longer reported; their handlers get no further event.
    std::erase_if(presses_, [&](auto& kv) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == kv.first; });
    });
    if (Dropdown* d = openDropdown_.get()) d->ListScroll(Input::mouseScrollDelta().y);
    for (const Touch& t : touches) {
        PointerEventData e;
        e.pointerId = t.fingerId;
        e.position = t.position;
        e.delta = t.deltaPosition;
        // The open list takes the pointers that go down while it is open, up to their release.
        if (Dropdown* d = openDropdown_.get()) {
            if (t.phase == TouchPhase::Began) {
                d->ListPointerDown(t.fingerId, t.position);
                continue;
            }
            const bool up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            // The list returns false for pointers it did not take, such as one pressed before it
            // opened; those go on to the normal handling below.
            if (up ? d->ListPointerUp(t.fingerId, t.position, t.phase == TouchPhase::Canceled)
                   : d->ListPointerMove(t.fingerId, t.position))
                continue;
        }
        if (t.phase == TouchPhase::Began) {
            GameObject* hit = Raycast(t.position);
            Press p;
            p.pressObject = Ref<GameObject>(HandlerOf(hit, false));
            p.dragObject = Ref<GameObject>(HandlerOf(hit, true));
            p.pressPosition = p.lastPosition = t.position;
            // A touch that starts where nothing handles it leaves no entry, so its later moves and
            // release are ignored even if it slides over a button.
            if (!p.pressObject && !p.dragObject) continue;
            presses_[t.fingerId] = p;
            e.pressPosition = t.position;
            ForHandlers(p.pressObject.get(), [&](PointerHandler& h) { h.OnPointerDown(e); });
            continue;
        }
        auto it = presses_.find(t.fingerId);
        if (it == presses_.end()) continue;
        Press& p = it->second;
        e.pressPosition = p.pressPosition;
        // Measured from the position last handled here, replacing the delta reported by the touch.
        e.delta = t.position - p.lastPosition;
        p.lastPosition = t.position;
        if (t.phase == TouchPhase::Moved && p.dragObject) {
            // An object that handles both press and drag starts dragging on its first move and can
            // still be clicked afterwards. A separate drag object must wait for the threshold and
            // then cancels the click: a slip of 8 pixels still clicks the child, one of 11 drags
            // the parent.
            bool own = p.dragObject == p.pressObject;
            if (!p.dragging && (own || Vec2::Distance(t.position, p.pressPosition) > kDragThreshold)) {
                p.dragging = true;
                if (!own) p.eligibleForClick = false;
            }
            e.dragging = p.dragging;
            if (p.dragging) ForHandlers(p.dragObject.get(), [&](PointerHandler& h) { h.OnDrag(e); });
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            e.dragging = p.dragging;
            // The entry is erased before the handlers run, so everything needed from it is copied
            // out first.
            Ref<GameObject> pressObj = p.pressObject, dragObj = p.dragObject;
            // A click needs the release to land on the same handler as the press; a cancelled
            // touch gets its pointer up but no click. This is decided before OnPointerUp runs, so
            // what that handler moves or hides cannot change the answer.
            bool click = t.phase == TouchPhase::Ended && p.eligibleForClick && pressObj &&
                         HandlerOf(Raycast(t.position), false) == pressObj.get();
            bool dragged = p.dragging;
            presses_.erase(it);
            ForHandlers(pressObj.get(), [&](PointerHandler& h) { h.OnPointerUp(e); });
            // The drag object gets its own release only if it differs from the pressed one, so
            // neither is told twice.
            if (dragged && dragObj && dragObj != pressObj)
                ForHandlers(dragObj.get(), [&](PointerHandler& h) { h.OnPointerUp(e); });
            if (click) ForHandlers(pressObj.get(), [&](PointerHandler& h) { h.OnPointerClick(e); });
        }
    }
}

void UiSystem::LateFrame(World& world) {
    // Registration waits for the first frame and is tried once, so the RenderSystem must be in the
    // world by then for the interface to be drawn.
    if (!overlayRegistered_) {
        renderSystem_ = world.GetSystem<RenderSystem>();
        if (renderSystem_) renderSystem_->AddOverlay(this);
        overlayRegistered_ = true;
    }
    // Pointers are tested against this frame's positions, and handlers run before tweens, so a
    // tween started by a click takes its first step in the same frame.
    Layout(world);
    HandlePointers();
    AdvanceTweens(static_cast<float>(world.clock.deltaTime),
                  static_cast<float>(world.clock.unscaledDeltaTime));
    // Handlers and tweens may have moved things: the drawing uses fresh rectangles.
    Layout(world);
}

// ---------------- Drawing ----------------

void UiSystem::DrawNode(GameObject& obj, RenderDevice& device, MeshBuilder& mesh) {
    // Draws an object's graphics before its children, so children appear on top of their parent,
    // matching the order in which the hit list was filled.
    if (!obj.activeSelf()) return;
    auto* rt = WithRole<RectTransform>(obj, Component::kRoleRectTransform);
    if (rt && rt->laidOut()) {
        UiDrawContext ctx{device, mesh, *rt, rt->localToDevice().UniformScale()};
        for (auto& c : obj.components())
            if (c->HasRole(Component::kRoleGraphic) && c->enabled())
                static_cast<Graphic*>(c.get())->DrawGraphic(ctx);
    }
    bool clips = rt && WithRole<ScrollRect>(obj, Component::kRoleScrollRect);
    if (clips) {
        // The mesh batches geometry, so what was queued earlier must go out before the clip
        // changes or it would be cut by it.
        mesh.Flush(device);
        Rect2 b = DeviceBox(*rt);
        device.SetClip(PixelRect{static_cast<int>(std::floor(b.min.x)), static_cast<int>(std::floor(b.min.y)),
                                 static_cast<int>(std::ceil(b.max.x - b.min.x)),
                                 static_cast<int>(std::ceil(b.max.y - b.min.y))});
    }
    for (auto* child : obj.transform().children()) DrawNode(*child->gameObject(), device, mesh);
    if (clips) {
        // The children are sent while the clip still holds; lifting it then lets later siblings
        // draw in full.
        mesh.Flush(device);
        device.SetClip(std::nullopt);
    }
}

void UiSystem::DrawOverlay(World& world, RenderDevice& device, MeshBuilder& mesh) {
    std::vector<Canvas*> canvases = RootCanvases(world);
    for (auto* c : canvases) {
        // Starts at the children, as the layout does, so a graphic on the root canvas object
        // itself is neither drawn nor hit.
        for (auto* child : c->transform().children()) DrawNode(*child->gameObject(), device, mesh);
        mesh.Flush(device);
    }
    if (Dropdown* d = openDropdown_.get(); d && d->gameObject()->activeInHierarchy()) {
        d->DrawList(device, mesh);
        mesh.Flush(device);
    }
}

// ---------------- Tweens ----------------

std::uint64_t UiSystem::AddTween(TweenData t) {
    // Ids count up and are not handed out again, so an old handle cannot reach a newer tween.
    // Appending keeps the list in starting order.
    std::uint64_t id = nextTween_++;
    tweens_.emplace_back(id, std::move(t));
    return id;
}

// The pointer leads into the vector, so adding or cancelling a tween can invalidate it; use it at
// once and don't keep it.
UiSystem::TweenData* UiSystem::FindTween(std::uint64_t id) {
    for (auto& [k, t] : tweens_)
        if (k == id) return &t;
    return nullptr;
}

// Drops the tween where it stands, without its completion call; an unknown id changes nothing.
void UiSystem::CancelTween(std::uint64_t id) {
    std::erase_if(tweens_, [id](auto& kv) { return kv.first == id; });
}

void UiSystem::CancelTweensOf(GameObject* obj) {
    std::erase_if(tweens_, [obj](auto& kv) { return kv.second.target.get() == obj; });
}

// Steps each listed tween, then removes the finished ones, then runs their callbacks. By the time
// a callback runs its tween is gone from the list, and a tween it starts takes its first step in
// the next call.
void UiSystem::AdvanceTweens(float dt, float udt) {
    std::vector<std::function<void()>> done;
    std::vector<std::uint64_t> finished;
    // Completion callbacks may start tweens: walk by index over a stable copy of the ids.
    std::vector<std::uint64_t> ids;
    for (auto& [k, t] : tweens_) ids.push_back(k);
    for (auto id : ids) {
        TweenData* tw = FindTween(id);
        if (!tw) continue;
        GameObject* o = tw->target.get();
        // A tween that lost its target is removed without calling onComplete.
        if (!o || o->isDestroyed()) {
            finished.push_back(id);
            continue;
        }
        float step = tw->unscaled ? udt : dt;
        if (tw->delay > 0) {
            tw->delay -= step;
            if (tw->delay > 0) continue;
            // Time left over from the delay goes into the motion: with 0.02 of delay remaining and
            // a step of 0.05, the tween advances by 0.03.
            step = -tw->delay;
            tw->delay = 0;
        }
        Transform& tr = o->transform();
        // The start value is read on the first step after the delay, so the motion begins from
        // wherever the object is by then, not from where it was when the tween was created.
        if (!tw->started) {
            tw->started = true;
            switch (tw->kind) {
                case TweenData::Scale:
                    tw->from = tr.localScale();
                    break;
                case TweenData::Move:
                    tw->from = tr.position();
                    break;
                default:
                    tw->from = tr.localPosition();
                    break;
            }
        }
        tw->elapsed += step;
        // Frames of float time add up short: a tween of n frames ends on its n-th frame.
        float t = tw->duration > 0 && tw->elapsed < tw->duration - 1e-5f ? tw->elapsed / tw->duration : 1.0f;
        float k = Evaluate(tw->ease, t);
        Vec3 v = tw->from + (tw->to - tw->from) * k;
        switch (tw->kind) {
            case TweenData::Scale:
                tr.SetLocalScale(v);
                break;
            case TweenData::Move:
                tr.SetPosition(v);
                break;
            case TweenData::MoveLocal:
                tr.SetLocalPosition(v);
                break;
            case TweenData::MoveLocalX:
                // The other two axes are read afresh, so an x tween and a y tween can run on one
                // object together.
                tr.SetLocalPosition({v.x, tr.localPosition().y, tr.localPosition().z});
                break;
            case TweenData::MoveLocalY:
                tr.SetLocalPosition({tr.localPosition().x, v.y, tr.localPosition().z});
                break;
        }
        if (t >= 1) {
            finished.push_back(id);
            // Moved out because the entry holding it is erased before the callbacks run.
            if (tw->onComplete) done.push_back(std::move(tw->onComplete));
        }
    }
    for (auto id : finished) CancelTween(id);
    for (auto& fn : done) fn();
}

}  // namespace eng
