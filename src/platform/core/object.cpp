/*
 * Implements the transform tree, the component services and the activation of scene objects. World
 * poses are derived from local values up the parent chain and cached per part in known_ bits; a
 * write goes through MarkChanged, which clears the affected bits down the subtree so the next read
 * recomputes them. Components hand delayed calls and coroutines to the World, which keeps them in
 * its own lists. Activation, enabling and attaching change local flags first, then have the World
 * give the callbacks only when the object is born, active in the hierarchy and not awaiting
 * destruction.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace eng {

// ---------------- Transform ----------------

Transform* Transform::Find(std::string_view path) const {
    // Matches one path segment per level and recurses on the rest. When siblings share a name, a
    // failed deeper search moves on to the next one: for "a/b", a first "a" without a "b" does not
    // hide a second "a" that has it.
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto* c : children_) {
        if (c->owner_->name() == head) {
            if (slash == std::string_view::npos) return c;
            if (auto* deeper = c->Find(path.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// The walk starts at this transform, so a transform counts as its own child. SetParent relies on
// that to refuse parenting to itself as well as to a descendant, either of which would make the
// parent walks endless.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Warning("SetParent refused: the new parent is a child of the object");
        return;
    }
    // The world pose and the active state must be read while the old parent is still linked, since
    // both depend on the parent chain.
    Vec3 wp = position();
    float wr = RawWorldRotation();
    Vec3 ws = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_->world().StructureChanged();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A zero parent scale cannot be divided out, so the old world scale is then kept as the
        // local scale.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Needed even when the world pose stays: localScale_ was written directly, and without
    // worldPositionStays nothing has yet dropped the poses cached under the old parent.
    MarkChanged();
    bool nowActive = owner_->activeInHierarchy();
    if (wasActive != nowActive && owner_->born_) {
        if (nowActive)
            owner_->world().ActivateTree(owner_);
        else
            owner_->world().DeactivateTree(owner_);
    }
}

// Not wrapped: a local 200 under a parent at 300 gives 500 here, while rotation() gives 140.
float Transform::RawWorldRotation() const {
    if (!(known_ & kRotationKnown)) {
        // Summed from this transform up, as ever: the same float result as before caching.
        float r = localRotation_;
        for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotation_;
        worldRotation_ = r;
        known_ |= kRotationKnown;
    }
    return worldRotation_;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    if (!(known_ & kPositionKnown)) {
        Vec3 pp = parent_->position();
        Vec3 ps = parent_->lossyScale();
        // Scale is applied before rotation. With a parent at (10, 0), turned 90 degrees and scaled
        // by 2, a local (3, 0) becomes (6, 0), then (0, 6), and ends at (10, 6).
        Vec2 scaled{localPosition_.x * ps.x, localPosition_.y * ps.y};
        float parentRotation = parent_->RawWorldRotation();
        // Most parents are not turned: skip the trigonometry then.
        Vec2 rotated = parentRotation == 0 ? scaled : scaled.Rotated(parentRotation);
        worldPosition_ = {pp.x + rotated.x, pp.y + rotated.y, pp.z + localPosition_.z * ps.z};
        known_ |= kPositionKnown;
    }
    return worldPosition_;
}

float Transform::rotation() const {
    return math::Wrap360(RawWorldRotation());
}

Vec3 Transform::lossyScale() const {
    if (!(known_ & kScaleKnown)) {
        Vec3 s = localScale_;
        for (const Transform* p = parent_; p; p = p->parent_) {
            s.x *= p->localScale_.x;
            s.y *= p->localScale_.y;
            s.z *= p->localScale_.z;
        }
        worldScale_ = s;
        known_ |= kScaleKnown;
    }
    return worldScale_;
}

void Transform::SetPosition(Vec3 p) {
    SetLocalFromWorld(p);
    MarkChanged(kPositionKnown);
}

void Transform::SetPose(Vec3 p, float deg) {
    SetLocalFromWorld(p);
    localRotation_ = parent_ ? deg - parent_->RawWorldRotation() : deg;
    MarkChanged(kPositionKnown | kRotationKnown);
}

void Transform::SetLocalFromWorld(Vec3 p) {
    if (!parent_) {
        localPosition_ = p;
    } else {
        Vec3 pp = parent_->position();
        Vec3 ps = parent_->lossyScale();
        float parentRotation = parent_->RawWorldRotation();
        Vec2 d = Vec2{p.x - pp.x, p.y - pp.y};
        // Undoes the steps of position() in reverse order: offset, rotation, then scale. With the
        // parent from that example, world (10, 6) gives (0, 6), then (6, 0), then local (3, 0).
        if (parentRotation != 0) d = d.Rotated(-parentRotation);
        // On an axis where the parent's scale is zero no local value can reach the target, so 0 is
        // stored.
        auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        localPosition_ = {div(d.x, ps.x), div(d.y, ps.y), div(p.z - pp.z, ps.z)};
    }
}

void Transform::SetRotation(float deg) {
    // The difference is stored unwrapped: 30 degrees under a parent at 90 becomes a local -60.
    localRotation_ = parent_ ? deg - parent_->RawWorldRotation() : deg;
    MarkChanged(kRotationKnown);
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec3 s = lossyScale();
    Vec2 v = Vec2{local.x * s.x, local.y * s.y}.Rotated(RawWorldRotation());
    Vec3 p = position();
    return {p.x + v.x, p.y + v.y};
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec3 p = position();
    Vec2 v = Vec2{world.x - p.x, world.y - p.y}.Rotated(-RawWorldRotation());
    Vec3 s = lossyScale();
    // An axis with zero scale has no inverse and yields 0.
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0};
}

void Transform::MarkChanged(unsigned char changed) {
    hasChanged = true;
    known_ = static_cast<unsigned char>(known_ & ~changed);
    // A child's position depends on its parent's rotation and scale as well as position, so it is
    // dropped whatever changed. This transform's own position does not depend on its own rotation
    // or scale and stays cached.
    const auto below = static_cast<unsigned char>(changed | kPositionKnown);
    for (auto* c : children_) c->MarkChanged(below);
}

// ---------------- Component ----------------

Transform& Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}
const std::string& Component::name() const {
    return owner_->name();
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::CompareTag(std::string_view t) const {
    return owner_->CompareTag(t);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored; only the callbacks are held back here.
    if (!owner_ || !owner_->born_ || !owner_->activeInHierarchy() || owner_->pendingDestroy_) return;
    if (on)
        owner_->world().EnableComponent(this);
    else
        owner_->world().DisableComponent(this);
}

bool Component::CallMethod(std::string_view) {
    return false;
}

void Component::Invoke(std::string_view method, float delaySeconds) {
    World::Timed t;
    t.target = this;
    t.hasTarget = true;
    t.name = std::string(method);
    // Negative delays count as zero. The due time is on the world's clock, not a countdown.
    t.due = world().clock.time + std::max(0.0f, delaySeconds);
    world().AddTimed(std::move(t));
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
    World::Timed t;
    t.target = this;
    t.hasTarget = true;
    t.name = std::string(method);
    // The first call waits for the delay alone: at time 10 with delay 2 and period 0.5 it is due
    // at 12.
    t.due = world().clock.time + std::max(0.0f, delaySeconds);
    // A zero period would fire forever within one flush.
    t.repeat = std::max(repeatSeconds, 1e-4f);
    world().AddTimed(std::move(t));
}

void Component::Invoke(std::string_view name, float delaySeconds, std::function<void()> fn) {
    World::Timed t;
    t.target = this;
    t.hasTarget = true;
    t.name = std::string(name);
    t.fn = std::move(fn);
    t.due = world().clock.time + std::max(0.0f, delaySeconds);
    world().AddTimed(std::move(t));
}

// Cancels every pending entry of that name, function calls included. Entries are only marked, so
// the list keeps its size and order for code that is walking it.
void Component::CancelInvoke(std::string_view method) {
    for (auto& t : world().timed_)
        if (t.target.get() == this && t.name == method) t.cancelled = true;
}

void Component::CancelInvoke() {
    for (auto& t : world().timed_)
        if (t.target.get() == this) t.cancelled = true;
}

bool Component::IsInvoking(std::string_view method) const {
    for (auto& t : world().timed_)
        if (!t.cancelled && t.target.get() == this && t.name == method) return true;
    return false;
}

bool Component::IsInvoking() const {
    for (auto& t : world().timed_)
        if (!t.cancelled && t.target.get() == this) return true;
    return false;
}

void Component::StartCoroutine(Routine routine) {
    // Release hands the coroutine handle over, so the refusal below has to destroy it. Only the
    // object's activity is tested: a disabled component can still start a routine.
    auto h = routine.Release();
    if (!h) return;
    if (!owner_ || !owner_->activeInHierarchy() || owner_->pendingDestroy_) {
        Log::Warning("Coroutine couldn't be started because the object '" + name() + "' is inactive");
        h.destroy();
        return;
    }
    World::RoutineSlot slot;
    slot.owner = this;
    slot.handle = h;
    World& w = world();
    // A routine may start another during its first run. Saving the old flag lets only the
    // outermost call compact the lists, so a nested start does not disturb them while a routine is
    // running.
    bool wasRunning = w.runningRoutines_;
    w.runningRoutines_ = true;
    w.ResumeRoutine(slot);  // runs to its first wait now, as a started routine does
    // A routine that finished in its first run is never queued.
    if (!slot.done) w.newRoutines_.push_back(slot);
    w.runningRoutines_ = wasRunning;
    if (!wasRunning) w.CompactRoutines();
}

void Component::StopAllCoroutines() {
    world().StopRoutinesOf(this);
}

// ---------------- GameObject ----------------

GameObject::GameObject(World* world, std::string name)
    : world_(world), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // Under an inactive parent the switch leaves the effective state unchanged, so the flag is
    // stored and no activation callbacks follow.
    bool parentActive = !transform_.parent() || transform_.parent()->gameObject()->activeInHierarchy();
    activeSelf_ = on;
    world_->ActivityChanged();
    if (!born_ || !parentActive || pendingDestroy_) return;
    if (on)
        world_->ActivateTree(this);
    else
        world_->DeactivateTree(this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Warning("SetLayer refused: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    world_->NotifyLayer(*this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    // The owner is set before anything else because the World calls and Awake below may reach the
    // object through the component.
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_->MakeupChanged();
    world_->AddCandidate(raw);
    // A component added to a live, active object gets its creation calls at once.
    if (born_ && activeInHierarchy() && !pendingDestroy_) {
        // Marked before the call, so code run from within Awake already sees it as awoken.
        raw->awoken_ = true;
        raw->Awake();
        // Awake may disable the component or have the object destroyed, so these conditions are
        // read again after it.
        if (raw->enabled_ && raw->owner_ && !pendingDestroy_) world_->EnableComponent(raw);
    }
    return raw;
}

}  // namespace eng
