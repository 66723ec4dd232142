// PhysicsWorld, its step, and the layer collision matrix.
#include <algorithm>
#include <array>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"

namespace eng {

namespace {
// The matrix is a function-local static, so it is filled on first use, whoever asks first, and
// outlives any one world. Row a holds a bit for each layer b. It starts with all bits set, so all
// pairs collide until told otherwise.
std::array<std::uint32_t, 32>& Matrix() {
    static std::array<std::uint32_t, 32> m = [] {
        std::array<std::uint32_t, 32> a{};
        a.fill(0xffffffffu);
        return a;
    }();
    return m;
}
// Keeps both the row index and the shift count in range; shifting a 32-bit value by 32 or more is
// undefined.
bool ValidLayer(int l) {
    return l >= 0 && l < 32;
}
}  // namespace

// Hands ok back so that a caller can test, log and bail out in one condition. The message is only
// put together on failure.
bool CheckFinite(bool ok, std::string_view what) {
    if (!ok) Log::Warning(std::string(what) + " refused: a value is not a finite number");
    return ok;
}

// ---------------- Layer collision matrix ----------------

bool PhysicsLayers::Collide(int a, int b) {
    // An out-of-range layer collides with nothing, which agrees with the empty mask MaskOf gives
    // for it.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return ((Matrix()[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
}

void PhysicsLayers::SetCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& m = Matrix();
    auto set = [&](int x, int y) {
        auto& row = m[static_cast<std::size_t>(x)];
        // Both directions are written, so the matrix stays symmetric and Collide gives the same
        // answer for either order. SetCollide(3, 5, false) clears bit 5 of row 3 and then bit 3 of
        // row 5.
        row = collide ? (row | (1u << y)) : (row & ~(1u << y));
    };
    set(a, b);
    set(b, a);
    // The matrix can be set up before a world exists. With one running, its fixtures were filtered
    // under the old bits and have to be gone over again.
    if (auto* pw = PhysicsWorld::Current()) pw->impl()->RefilterAll();
}

void PhysicsLayers::SetAll(bool collide) {
    Matrix().fill(collide ? 0xffffffffu : 0u);
    if (auto* pw = PhysicsWorld::Current()) pw->impl()->RefilterAll();
}

std::uint32_t PhysicsLayers::MaskOf(int a) {
    return ValidLayer(a) ? Matrix()[static_cast<std::size_t>(a)] : 0u;
}

// ---------------- Impl ----------------

PhysicsWorld::Impl::Impl(PhysicsWorld* o) : owner(o), b2w(b2Vec2(0, 0)) {
    b2w.SetContactListener(this);
    b2w.SetContactFilter(this);
    b2w.SetDestructionListener(this);
    b2BodyDef def;
    // A default body definition gives a static body at the origin. Joints for frozen positions are
    // anchored to it, and bodyCount() leaves it out.
    ground = b2w.CreateBody(&def);
    gravity = Physics2D::gravity();
    b2w.SetGravity(units::ToB2(gravity));
    collision.contacts.reserve(2);
}

PhysicsWorld::Impl::~Impl() {
    // The b2World frees everything at once; components still alive must not touch it.
    for (auto* rb : bodies) {
        // With no world and no body, a surviving Rigidbody2D falls back to its stored values, and
        // its destructor returns early instead of reaching into this object.
        rb->s_->pw = nullptr;
        rb->s_->body = nullptr;
        rb->s_->freezeJoint = nullptr;
        rb->s_->colliders.clear();
        rb->s_->joints.clear();
    }
    for (auto* c : colliders) {
        c->s_->pw = nullptr;
        c->s_->fixtures.clear();
        c->s_->body = c->s_->ownBody = nullptr;
        c->s_->rb = nullptr;
    }
    for (auto* j : joints) {
        j->s_->pw = nullptr;
        j->s_->joint = nullptr;
        j->s_->linkedOwn = j->s_->linkedOther = nullptr;
    }
    b2w.SetContactListener(nullptr);
    b2w.SetDestructionListener(nullptr);
}

void PhysicsWorld::Impl::QueueBody(Rigidbody2D& rb) {
    // The flag keeps a component to one entry however often it is queued before a flush.
    if (!rb.s_->queued) bodyQueue.push_back(&rb);
    rb.s_->queued = true;
    dirty = true;
}

void PhysicsWorld::Impl::QueueCollider(Collider2D& c) {
    if (!c.s_->queued) colliderQueue.push_back(&c);
    c.s_->queued = true;
    dirty = true;
}

void PhysicsWorld::Impl::QueueJoint(Joint2D& j) {
    if (!j.s_->queued) jointQueue.push_back(&j);
    j.s_->queued = true;
    dirty = true;
}

void PhysicsWorld::Impl::DoFlush() {
    flushing = true;
    // Bodies first, so that colliders and joints of the same round find them. Building may
    // queue more (a new body takes over its children's colliders): loop until all is built.
    while (!bodyQueue.empty() || !colliderQueue.empty() || !jointQueue.empty()) {
        std::vector<Rigidbody2D*> bq;
        // The queue is swapped out because CreateBody and BuildCollider may push to the queues,
        // and growing a vector while walking it would invalidate the loop.
        bq.swap(bodyQueue);
        for (auto* rb : bq) {
            // Cleared before the build, so that a component queued again while it is being built
            // gets a fresh entry.
            rb->s_->queued = false;
            // Skips a component that was disabled after it was queued, and one that already has
            // its body.
            if (rb->s_->registered && !rb->s_->body) CreateBody(*rb);
        }
        if (!bodyQueue.empty()) continue;
        std::vector<Collider2D*> cq;
        cq.swap(colliderQueue);
        for (auto* c : cq) {
            c->s_->queued = false;
            if (c->s_->registered) BuildCollider(*c);
        }
        // Joints wait in their queue for a later round as long as a body or collider is still
        // pending.
        if (!bodyQueue.empty() || !colliderQueue.empty()) continue;
        std::vector<Joint2D*> jq;
        jq.swap(jointQueue);
        for (auto* j : jq) {
            j->s_->queued = false;
            if (j->s_->registered) BuildJoint(*j);
        }
    }
    dirty = false;
    flushing = false;
}

void PhysicsWorld::Impl::Step(float dt) {
    // Written this way round to refuse NaN as well. A zero step would divide by zero in
    // PreStepBody and CheckBreaks.
    if (!(dt > 0)) return;
    Flush();
    Vec2 g = Physics2D::gravity();
    // Physics2D keeps gravity apart from the world, so a change made there takes effect here, at
    // the next step.
    if (!(g == gravity)) {
        gravity = g;
        b2w.SetGravity(units::ToB2(g));
    }
    lastDt = dt;
    for (auto* rb : bodies)
        if (rb->s_->body) PreStepBody(*rb, dt);
    for (auto* c : colliders)
        if (c->s_->ownBody) SyncStaticCollider(*c);
    // Whatever the two passes above queued must be built before the solver runs.
    Flush();
    if (!effectors.empty()) ApplyEffectors();

    begunThisStep.clear();
    b2w.Step(dt, Physics2D::velocityIterations(), Physics2D::positionIterations());

    // A move leaves the body with the velocity it had before the move.
    for (auto* rb : moved) {
        auto& s = *rb->s_;
        if (!s.body || !s.restoreVelocity) continue;
        // A body going at 2 that is moved by 1 in a step of 0.02 travels at 50 for that step and
        // then gets its 2 back.
        if (s.movePos) s.body->SetLinearVelocity(s.keptVelocity);
        if (s.moveRot) s.body->SetAngularVelocity(s.keptAngularVelocity);
        s.movePos = s.moveRot = s.restoreVelocity = false;
    }
    moved.clear();
    // Has to come before PostStepBody copies the poses out.
    RecoverDiverged();

    if (depthDirty) {
        // Parents are written before their children, whose world pose depends on them.
        std::sort(bodies.begin(), bodies.end(), [](Rigidbody2D* a, Rigidbody2D* b) {
            // std::sort keeps no order among equals, so bodies of one depth go by the rising
            // number OnEnable gave them.
            return a->s_->depth != b->s_->depth ? a->s_->depth < b->s_->depth : a->s_->order < b->s_->order;
        });
        depthDirty = false;
    }
    for (auto* rb : bodies)
        if (rb->s_->body) PostStepBody(*rb);
    CheckBreaks();
    CollectStays();
    Deliver();
}

namespace {
bool Valid(const b2Body* b) {
    return b->GetPosition().IsValid() && std::isfinite(b->GetAngle()) && b->GetLinearVelocity().IsValid() &&
           std::isfinite(b->GetAngularVelocity());
}
}  // namespace

void PhysicsWorld::Impl::RecoverDiverged() {
    // Contradicting constraints (a weld to a kinematic body plus a frozen axis, say) can blow
    // the solver up; a non-finite body poisons everything it is joined to. Rebuild those
    // bodies from their last good pose rather than let NaN reach the transforms.
    diverged.clear();
    for (auto* rb : bodies)
        if (rb->s_->body && !Valid(rb->s_->body)) diverged.push_back(rb);
    // The ground is tested too, because frozen bodies are jointed to it.
    if (diverged.empty() && Valid(ground)) return;
    Log::Warning("Physics: the simulation diverged; " + std::to_string(diverged.size()) +
                 " bodies were put back where they last were");
    ground->SetTransform(b2Vec2(0, 0), 0);
    for (auto* c : colliders)
        if (c->s_->ownBody && !Valid(c->s_->ownBody))
            c->s_->ownBody->SetTransform(units::ToB2(c->s_->lastPos), c->s_->lastRot * kDeg2Rad);
    for (auto* rb : diverged) {
        // DestroyBody saves the body's velocity, which may be NaN here, so the zeros must be
        // written after it. CreateBody then takes the pose from the transform, which this step has
        // not yet overwritten.
        DestroyBody(*rb, true);
        rb->s_->velocity = {};
        rb->s_->angularVelocity = 0;
        QueueBody(*rb);
    }
    Flush();
}

void PhysicsWorld::Impl::CheckBreaks() {
    // Broken joints are gathered first, since destroying them may change the list being walked.
    std::vector<Joint2D*> broken;
    for (auto* j : joints) {
        // An infinite breakForce marks a joint that cannot break.
        if (!j->s_->joint || !std::isfinite(j->breakForce)) continue;
        // Box2D turns the impulse of the last step into a force with the inverse step: an impulse
        // of 3 over 0.02 is a force of 150.
        b2Vec2 f = j->s_->joint->GetReactionForce(1.0f / lastDt);
        if (f.Length() / units::kM > j->breakForce) broken.push_back(j);
    }
    for (auto* j : broken) {
        DestroyJoint(*j);
        if (world) world->Destroy(static_cast<Component*>(j));
    }
}

// ---------------- PhysicsWorld ----------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(this)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Of(World& w) {
    return w.GetSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::FixedStep(World& w, float dt) {
    // Kept for CheckBreaks, which destroys joint components through it.
    impl_->world = &w;
    impl_->Step(dt);
}

void PhysicsWorld::LateFrame(World&) {
    // Builds what was queued since the last step without waiting for the next one.
    impl_->Flush();
}
void PhysicsWorld::BeforeSceneUnload(World&) {
    // Recorded contacts name colliders about to go; drop them rather than deliver them late.
    impl_->events.clear();
}
void PhysicsWorld::ObjectActiveChanged(GameObject&, bool) {
    // Components get OnEnable/OnDisable with their object; they register themselves.
}

void PhysicsWorld::ObjectLayerChanged(GameObject& obj) {
    for (auto& comp : obj.components())
        if (auto* c = dynamic_cast<Collider2D*>(comp.get())) {
            // The cached layer is updated even on an unregistered collider, so it is right when
            // that one is enabled later.
            c->s_->layer = obj.layer();
            if (c->s_->registered) impl_->Refilter(*c);
        }
}

std::size_t PhysicsWorld::bodyCount() const {
    return static_cast<std::size_t>(impl_->b2w.GetBodyCount() - 1);  // less the ground
}
// Counts Box2D's joints, including those ApplyConstraints makes for frozen positions.
std::size_t PhysicsWorld::jointCount() const {
    return static_cast<std::size_t>(impl_->b2w.GetJointCount());
}
void* PhysicsWorld::nativeWorld() const {
    return &impl_->b2w;
}

}  // namespace eng
