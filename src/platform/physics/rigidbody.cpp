// Rigidbody2D and the per-step work on bodies: creation, mass, frozen axes, moves, sync.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"

namespace eng {

using units::FromB2;
using units::kM;
using units::kM2;
using units::ToB2;

namespace {
b2BodyType ToB2Type(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
// Counts the ancestors: 0 for a root object, 2 for a grandchild. Step sorts by it to write parents
// first.
int DepthOf(const GameObject& o) {
    int d = 0;
    for (const Transform* t = o.transform().parent(); t; t = t->parent()) ++d;
    return d;
}
// A pose differs when it moved by more than float noise of the transform round trip.
bool Moved(Vec2 a, Vec2 b) {
    // Float error grows with the coordinates, and so does the tolerance: 1e-4 near the origin,
    // 7e-4 at (3, 4).
    float tol = 1e-4f * std::max(1.0f, std::fabs(b.x) + std::fabs(b.y));
    return std::fabs(a.x - b.x) > tol || std::fabs(a.y - b.y) > tol;
}
bool Turned(float a, float b) {
    // Compares the shortest turn between the angles, so 370 and 10 degrees count as the same. The
    // body's angle runs on past a full turn while the transform's is wrapped, which makes this
    // necessary.
    return std::fabs(math::DeltaAngle(a, b)) > 1e-3f;
}
}  // namespace

// ---------------- Impl: bodies ----------------

void PhysicsWorld::Impl::CreateBody(Rigidbody2D& rb) {
    auto& s = *rb.s_;
    GameObject& o = *rb.gameObject();
    Vec3 p = o.transform().position();
    float rot = o.transform().rotation();
    // A bad transform must not reach Box2D, so the body starts at the origin. As that is recorded
    // as the last pose, PreStepBody later puts it on the transform too.
    if (!CheckFinite(Finite(Vec2(p)) && Finite(rot), "Rigidbody2D on '" + o.name() + "': its transform")) {
        p = Vec3(0, 0, 0);
        rot = 0;
    }
    b2BodyDef def;
    def.type = ToB2Type(s.type);
    def.position = ToB2(p);
    def.angle = rot * kDeg2Rad;
    // The stored velocity is either what code set before the body existed or what DestroyBody
    // saved, so a rebuilt body carries on moving.
    def.linearVelocity = ToB2(s.velocity);
    def.angularVelocity = s.angularVelocity * kDeg2Rad;
    def.linearDamping = s.drag;
    def.angularDamping = s.angularDrag;
    def.gravityScale = s.gravityScale;
    def.bullet = s.bullet;
    def.enabled = s.simulated;
    def.fixedRotation = (s.constraints & FreezeRotation) != 0;
    // Ties the Box2D body back to its component.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    s.body = b2w.CreateBody(&def);
    // Recording the starting pose keeps PreStepBody from taking it for a move made by code.
    s.lastPos = p;
    s.lastZ = p.z;
    s.lastRot = rot;
    s.depth = DepthOf(o);
    depthDirty = true;
    // Colliders of this object and its children now belong to this body.
    for (auto* c : o.GetComponentsInChildren<Collider2D>(true))
        if (c->s_->registered) QueueCollider(*c);
    // A joint on this object, or one that names this body as its other end, may have been waiting
    // for the body to exist.
    for (auto* j : joints)
        if (!j->s_->joint && (j->gameObject() == &o || j->s_->connected.get() == &rb)) QueueJoint(*j);
    ApplyConstraints(rb);
    ApplyMass(rb);
}

void PhysicsWorld::Impl::DestroyBody(Rigidbody2D& rb, bool requeueColliders) {
    auto& s = *rb.s_;
    if (!s.body) return;
    // Saved so that CreateBody can give them to the next body, after a disable and enable for
    // instance.
    s.velocity = FromB2(s.body->GetLinearVelocity());
    s.angularVelocity = s.body->GetAngularVelocity() * kRad2Deg;
    // A copy, because DestroyJoint may take entries out of the list while it is walked. The
    // colliders below are copied for the same reason, and to requeue them afterwards.
    auto js = s.joints;
    for (auto* j : js) {
        DestroyJoint(*j);
        if (j->s_->registered) QueueJoint(*j);
    }
    // Destroying a body also frees the joints attached to it, so this one goes first and its
    // pointer is cleared.
    if (s.freezeJoint) b2w.DestroyJoint(s.freezeJoint);
    s.freezeJoint = nullptr;
    auto cs = s.colliders;
    for (auto* c : cs) DestroyFixtures(*c);
    b2w.DestroyBody(s.body);
    s.body = nullptr;
    // Step walks this list after the solver and must not find a body that is gone.
    EraseValue(moved, &rb);
    // The colliders may outlive this body, so the ones still registered are queued to be built
    // again without it.
    if (requeueColliders)
        for (auto* c : cs)
            if (c->s_->registered) QueueCollider(*c);
}

void PhysicsWorld::Impl::ApplyMass(Rigidbody2D& rb) {
    auto& s = *rb.s_;
    // With automatic mass the value Box2D works out from density stands, and it gives mass to
    // dynamic bodies alone.
    if (!s.body || rb.useAutoMass || s.body->GetType() != b2_dynamicBody) return;
    // Fixture changes and SetType recompute the mass from density: put the explicit one back,
    // keeping the centre and scaling the inertia with it.
    b2MassData md;
    s.body->GetMassData(&md);
    float m = std::max(s.mass, 1e-4f);
    float cc = b2Dot(md.center, md.center);
    // Box2D reports inertia about the body's origin. Taking off mass times squared distance leaves
    // the part about the centre, which scales with mass; the offset is then added back for the new
    // mass. With mass 2, a centre 1 away and inertia 3, the central part is 1. A new mass of 4
    // makes it 2, and the total 2 + 4 * 1 = 6.
    float icm = md.I - md.mass * cc;
    // A body with fixed rotation has no central inertia, and it must stay at zero or the body
    // would start to turn.
    if (md.mass > 0 && icm > 0)
        icm *= m / md.mass;
    else
        icm = 0;
    md.mass = m;
    md.I = icm > 0 ? icm + m * cc : 0;
    s.body->SetMassData(&md);
}

void PhysicsWorld::Impl::ApplyConstraints(Rigidbody2D& rb) {
    auto& s = *rb.s_;
    if (!s.body) return;
    // The joint is remade from scratch at the body's present centre. That is why callers run this
    // again after a teleport or a change of type.
    if (s.freezeJoint) b2w.DestroyJoint(s.freezeJoint);
    s.freezeJoint = nullptr;
    s.body->SetFixedRotation((s.constraints & FreezeRotation) != 0);
    int pos = s.constraints & FreezePosition;
    // Box2D only fixes rotation; frozen axes are joints to the ground at the body's centre.
    if (pos && s.body->GetType() == b2_dynamicBody) {
        b2Vec2 at = s.body->GetWorldCenter();
        // A revolute joint pins the centre and leaves the spin free; FreezeRotation is handled
        // separately above.
        if (pos == FreezePosition) {
            b2RevoluteJointDef d;
            d.Initialize(ground, s.body, at);
            s.freezeJoint = b2w.CreateJoint(&d);
        } else {
            // A wheel joint lets the centre slide along its axis and leaves rotation free, so one
            // frozen coordinate does not also stop the spin.
            b2WheelJointDef d;
            // The free axis: y when x is frozen, x when y is.
            d.Initialize(ground, s.body, at, pos == FreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0));
            s.freezeJoint = b2w.CreateJoint(&d);
        }
    }
    // Changing fixed rotation makes Box2D recompute the mass from density, so an explicit mass has
    // to be restored last.
    ApplyMass(rb);
}

void PhysicsWorld::Impl::PreStepBody(Rigidbody2D& rb, float dt) {
    auto& s = *rb.s_;
    b2Body* b = s.body;
    Transform& t = rb.transform();
    Vec3 p = t.position();
    float r = t.rotation();
    if (!Finite(Vec2(p)) || !Finite(r)) {
        // Code wrote a non-finite pose: keep the body's and put it back on the transform.
        Log::Warning("Rigidbody2D on '" + rb.name() + "': a non-finite transform was ignored");
        p = Vec3(s.lastPos.x, s.lastPos.y, Finite(p.z) ? p.z : 0.0f);
        r = math::Wrap360(s.lastRot);
        t.SetPosition(p);
        t.SetRotation(r);
    }
    // lastPos and lastRot hold the pose that body and transform last agreed on, so a difference
    // here means code wrote the transform. That is a teleport, unlike the moves below, which sweep
    // the body through the step.
    if (Moved(p, s.lastPos) || Turned(r, s.lastRot)) {
        // Code moved the transform between steps: the body follows it there.
        float angle = s.lastRot + math::DeltaAngle(s.lastRot, r);
        b->SetTransform(ToB2(p), angle * kDeg2Rad);
        b->SetAwake(true);
        s.lastPos = p;
        s.lastRot = angle;
        // The joint still holds the body to the old place and would pull it back.
        if (s.freezeJoint) ApplyConstraints(rb);
    }
    s.lastZ = p.z;
    for (auto* c : s.colliders) CheckColliderScale(*c);
    if (!s.movePos && !s.moveRot) return;
    if (b->GetType() == b2_staticBody) {
        // A static body does not move by the physics: moves are dropped (a frozen fighter stays
        // put whatever its driver asks). Setting its position or transform still teleports it.
        s.movePos = s.moveRot = false;
        return;
    }
    // A velocity that lands the body on the target after this step's integration:
    // v' = (v + h g gs) / (1 + h damping) must equal (target - now) / h.
    bool dyn = b->GetType() == b2_dynamicBody;
    // Step puts these back after the solver, so a move does not leave its speed behind.
    s.keptVelocity = b->GetLinearVelocity();
    s.keptAngularVelocity = b->GetAngularVelocity();
    s.restoreVelocity = true;
    float h = dt;
    float a0 = b->GetAngle();
    float a1 = a0;
    if (s.moveRot) {
        // Takes the short way round: from 350 to a target of 10 is a turn of +20, not -340.
        a1 = a0 + math::DeltaAngle(a0 * kRad2Deg, s.moveAngle) * kDeg2Rad;
        float w = (a1 - a0) / h;
        // Box2D damps a dynamic body's velocity during the step, so it is raised by the same
        // factor beforehand. Kinematic bodies get neither damping nor gravity.
        if (dyn) w *= 1 + h * b->GetAngularDamping();
        b->SetAngularVelocity(w);
    } else {
        // With no rotation asked for, the body still turns by its own spin. The angle it will
        // reach is needed to place the centre of mass below.
        float w = b->GetAngularVelocity();
        if (dyn) w /= 1 + h * b->GetAngularDamping();
        a1 = a0 + h * w;
    }
    if (s.movePos) {
        // Box2D integrates the centre of mass: aim it where the target origin puts it.
        b2Vec2 lc = b->GetLocalCenter();
        b2Vec2 target = ToB2(s.moveTarget) + b2Mul(b2Rot(a1), lc);
        b2Vec2 v = (1.0f / h) * (target - b->GetWorldCenter());
        if (dyn) {
            // The damping is undone first and gravity second, the reverse of how Box2D applies
            // them. With h = 0.02, damping 1, gravity -10 and a wanted velocity of 5, this gives 5
            // * 1.02 + 0.2 = 5.3, and the step turns it back into (5.3 - 0.2) / 1.02 = 5.
            v *= 1 + h * b->GetLinearDamping();
            v -= (h * b->GetGravityScale()) * b2w.GetGravity();
        }
        // This is a velocity and not a teleport, so contacts and joints can still stop the body
        // short of its target.
        b->SetLinearVelocity(v);
    }
    b->SetAwake(true);
    moved.push_back(&rb);
}

void PhysicsWorld::Impl::PostStepBody(Rigidbody2D& rb) {
    auto& s = *rb.s_;
    b2Body* b = s.body;
    // A sleeping body under a parent is still written: the parent may have moved it.
    if (b->GetType() == b2_staticBody || (!b->IsAwake() && s.depth == 0)) return;
    Vec2 p = FromB2(b->GetPosition());
    float deg = b->GetAngle() * kRad2Deg;
    if (p == s.lastPos && deg == s.lastRot) return;
    // Box2D has no z, so the one read before the step is written back. The transform gets a
    // wrapped angle while lastRot keeps the running one; Turned allows for that difference.
    rb.transform().SetPose(Vec3(p.x, p.y, s.lastZ), math::Wrap360(deg));
    s.lastPos = p;
    s.lastRot = deg;
}

// ---------------- Rigidbody2D ----------------

namespace {
// Flushes first, so a body queued a moment ago already exists for the caller. Gives null when the
// component has no world or no body, and callers then fall back on stored values or do nothing.
// The flush may create the body from the stored state, so setters that store before calling this
// work in both cases.
template <class S>
b2Body* Live(const S& s) {
    if (s.pw) s.pw->Flush();
    return s.body;
}
}  // namespace

Rigidbody2D::Rigidbody2D() : s_(std::make_unique<State>()) {}

// Copies the settings only. Velocity, pending moves, the body and the world link stay with the
// original; the copy gets its own body once it is enabled.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o) : Behaviour(o), s_(std::make_unique<State>()) {
    useAutoMass = o.useAutoMass;
    auto& a = *s_;
    const auto& b = *o.s_;
    a.type = b.type;
    a.simulated = b.simulated;
    a.mass = b.mass;
    a.gravityScale = b.gravityScale;
    a.drag = b.drag;
    a.angularDrag = b.angularDrag;
    a.constraints = b.constraints;
    a.bullet = b.bullet;
}

Rigidbody2D::~Rigidbody2D() {
    auto* pw = s_->pw;
    if (!pw) return;
    // Marked as gone before anything is torn down, so that no later step takes this component for
    // a live one.
    s_->registered = false;
    if (pw->collision.rigidbody == this) pw->collision.rigidbody = nullptr;  // mid-delivery
    EraseValue(pw->bodies, this);
    // DoFlush would otherwise follow a pointer to a destroyed component.
    EraseValue(pw->bodyQueue, this);
    pw->DestroyBody(*this, true);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld* w = PhysicsWorld::Of(world());
    // The component stays inert in such a world: setters store their values and forces are
    // dropped.
    if (!w) {
        Log::Warning("Rigidbody2D on '" + name() + "': the world has no PhysicsWorld");
        return;
    }
    s_->pw = w->impl();
    s_->order = s_->pw->nextOrder++;
    // Guards against a second entry, which would step the body twice.
    if (!s_->registered) s_->pw->bodies.push_back(this);
    s_->registered = true;
    s_->pw->depthDirty = true;
    // The body is only queued here, so objects enabled together are built in the order DoFlush
    // needs, whichever comes first.
    s_->pw->QueueBody(*this);
}

void Rigidbody2D::OnDisable() {
    auto* pw = s_->pw;
    if (!pw) return;
    s_->registered = false;
    // A move asked for before the disable must not fire when the component is enabled again.
    s_->movePos = s_->moveRot = false;
    EraseValue(pw->bodies, this);
    EraseValue(pw->bodyQueue, this);
    // The entry was just erased, so the flag must go too, or the next QueueBody would not add one.
    s_->queued = false;
    pw->DestroyBody(*this, true);
}

void* Rigidbody2D::nativeBody() const {
    return Live(*s_);
}

BodyType Rigidbody2D::bodyType() const {
    return s_->type;
}
void Rigidbody2D::SetBodyType(BodyType t) {
    if (s_->type == t) return;
    s_->type = t;
    // The type is stored first, so a body that this flush creates already has it.
    if (b2Body* b = Live(*s_)) {
        b->SetType(ToB2Type(t));
        // SetType recomputes the mass, and joints for frozen axes exist on dynamic bodies alone,
        // so both are redone for the new type.
        s_->pw->ApplyConstraints(*this);
    }
}

bool Rigidbody2D::simulated() const {
    return s_->simulated;
}
void Rigidbody2D::SetSimulated(bool on) {
    if (s_->simulated == on) return;
    s_->simulated = on;
    if (b2Body* b = Live(*s_)) b->SetEnabled(on);
}

float Rigidbody2D::mass() const {
    b2Body* b = Live(*s_);
    // For a dynamic body Box2D's own value is the one in force, explicit or automatic. The rest of
    // the method covers bodies that Box2D gives no mass.
    if (b && b->GetType() == b2_dynamicBody) return b->GetMass();
    if (!useAutoMass) return s_->mass;
    // Box2D gives kinematic and static bodies no mass: report what the shapes would weigh.
    float m = 0;
    for (b2Fixture* f = b ? b->GetFixtureList() : nullptr; f; f = f->GetNext()) {
        b2MassData md;
        f->GetMassData(&md);
        m += md.mass;
    }
    return m;
}
void Rigidbody2D::SetMass(float m) {
    if (!CheckFinite(Finite(m), "Rigidbody2D.SetMass")) return;
    s_->mass = std::max(m, 1e-4f);
    // Must be off before ApplyMass runs, which leaves bodies with automatic mass alone.
    useAutoMass = false;
    if (Live(*s_)) s_->pw->ApplyMass(*this);
}

float Rigidbody2D::gravityScale() const {
    return s_->gravityScale;
}
void Rigidbody2D::SetGravityScale(float g) {
    if (!CheckFinite(Finite(g), "Rigidbody2D.SetGravityScale")) return;
    s_->gravityScale = g;
    if (b2Body* b = Live(*s_)) b->SetGravityScale(g);
}
float Rigidbody2D::drag() const {
    return s_->drag;
}
void Rigidbody2D::SetDrag(float d) {
    if (!CheckFinite(Finite(d), "Rigidbody2D.SetDrag")) return;
    // Negative damping would speed the body up, so it is raised to zero.
    s_->drag = std::max(0.0f, d);
    if (b2Body* b = Live(*s_)) b->SetLinearDamping(s_->drag);
}
float Rigidbody2D::angularDrag() const {
    return s_->angularDrag;
}
void Rigidbody2D::SetAngularDrag(float d) {
    if (!CheckFinite(Finite(d), "Rigidbody2D.SetAngularDrag")) return;
    s_->angularDrag = std::max(0.0f, d);
    if (b2Body* b = Live(*s_)) b->SetAngularDamping(s_->angularDrag);
}
int Rigidbody2D::constraints() const {
    return s_->constraints;
}
void Rigidbody2D::SetConstraints(int c) {
    // Bits outside FreezeAll are dropped.
    s_->constraints = c & FreezeAll;
    if (Live(*s_)) s_->pw->ApplyConstraints(*this);
}
void Rigidbody2D::SetFreezeRotation(bool on) {
    SetConstraints(on ? (s_->constraints | FreezeRotation) : (s_->constraints & ~FreezeRotation));
}
bool Rigidbody2D::isBullet() const {
    return s_->bullet;
}
void Rigidbody2D::SetBullet(bool on) {
    s_->bullet = on;
    if (b2Body* b = Live(*s_)) b->SetBullet(on);
}

// Reads the body, so a transform written by code since the last step does not show here until
// PreStepBody has carried it over.
Vec2 Rigidbody2D::position() const {
    if (b2Body* b = Live(*s_)) return FromB2(b->GetPosition());
    return transform().position();
}
float Rigidbody2D::rotation() const {
    // This angle is not wrapped: after more than one full turn it may read 370, where the
    // transform shows 10.
    if (b2Body* b = Live(*s_)) return b->GetAngle() * kRad2Deg;
    return transform().rotation();
}
Vec2 Rigidbody2D::velocity() const {
    if (b2Body* b = Live(*s_)) return FromB2(b->GetLinearVelocity());
    return s_->velocity;
}
void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!CheckFinite(Finite(v), "Rigidbody2D.SetVelocity")) return;
    // Stored as well, so that a body created later starts with it.
    s_->velocity = v;
    if (b2Body* b = Live(*s_)) b->SetLinearVelocity(ToB2(v));
}
float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = Live(*s_)) return b->GetAngularVelocity() * kRad2Deg;
    return s_->angularVelocity;
}
void Rigidbody2D::SetAngularVelocity(float w) {
    if (!CheckFinite(Finite(w), "Rigidbody2D.SetAngularVelocity")) return;
    // Box2D would still integrate a spin given to a body with fixed rotation.
    if (s_->constraints & FreezeRotation) w = 0;
    s_->angularVelocity = w;
    if (b2Body* b = Live(*s_)) b->SetAngularVelocity(w * kDeg2Rad);
}
float Rigidbody2D::inertia() const {
    b2Body* b = Live(*s_);
    if (!b) return 0;
    b2Vec2 c = b->GetLocalCenter();
    // Moves the inertia from the body's origin to its centre of mass, undoing the offset as
    // ApplyMass does, and converts it by the squared length scale.
    return (b->GetInertia() - b->GetMass() * b2Dot(c, c)) / kM2;
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode mode) {
    if (!CheckFinite(Finite(f), "Rigidbody2D.AddForce")) return;
    b2Body* b = Live(*s_);
    if (!b) return;
    // An impulse changes the velocity at once, while a force acts over the next step. Both wake
    // the body. With no body they are dropped, not saved for later.
    if (mode == ForceMode::Impulse)
        b->ApplyLinearImpulseToCenter(ToB2(f), true);
    else
        b->ApplyForceToCenter(ToB2(f), true);
}
void Rigidbody2D::AddRelativeForce(Vec2 f, ForceMode mode) {
    if (!CheckFinite(Finite(f), "Rigidbody2D.AddRelativeForce")) return;
    b2Body* b = Live(*s_);
    if (!b) return;
    // The vector is turned from the body's axes to the world's, then takes the same path as an
    // ordinary force.
    AddForce(FromB2(b->GetWorldVector(ToB2(f))), mode);
}
void Rigidbody2D::AddForceAtPosition(Vec2 f, Vec2 p, ForceMode mode) {
    if (!CheckFinite(Finite(f) && Finite(p), "Rigidbody2D.AddForceAtPosition")) return;
    b2Body* b = Live(*s_);
    if (!b) return;
    if (mode == ForceMode::Impulse)
        b->ApplyLinearImpulse(ToB2(f), ToB2(p), true);
    else
        b->ApplyForce(ToB2(f), ToB2(p), true);
}
void Rigidbody2D::AddTorque(float t, ForceMode mode) {
    if (!CheckFinite(Finite(t), "Rigidbody2D.AddTorque")) return;
    b2Body* b = Live(*s_);
    if (!b) return;
    // Torque carries length squared, so it takes kM2 where a force goes through ToB2.
    if (mode == ForceMode::Impulse)
        b->ApplyAngularImpulse(t * kM2, true);
    else
        b->ApplyTorque(t * kM2, true);
}

void Rigidbody2D::MovePosition(Vec2 target) {
    if (!CheckFinite(Finite(target), "Rigidbody2D.MovePosition")) return;
    // Only recorded here; PreStepBody turns it into a velocity at the next step. If called several
    // times before that, the last target wins. MoveRotation works the same way, and the two can be
    // combined.
    s_->movePos = true;
    s_->moveTarget = target;
}
void Rigidbody2D::MoveRotation(float deg) {
    if (!CheckFinite(Finite(deg), "Rigidbody2D.MoveRotation")) return;
    s_->moveRot = true;
    s_->moveAngle = deg;
}

void Rigidbody2D::SetPosition(Vec2 p) {
    if (!CheckFinite(Finite(p), "Rigidbody2D.SetPosition")) return;
    b2Body* b = Live(*s_);
    Transform& t = transform();
    if (!b) {
        t.SetPosition(Vec3(p.x, p.y, t.position().z));
        return;
    }
    // A teleport: body, transform and lastPos are set together, so PreStepBody sees no difference
    // and does not move the body again. The velocity is kept.
    b->SetTransform(ToB2(p), b->GetAngle());
    b->SetAwake(true);
    t.SetPosition(Vec3(p.x, p.y, s_->lastZ));
    s_->lastPos = p;
    // The joint for a frozen axis has to be anchored again at the new place.
    if (s_->freezeJoint) s_->pw->ApplyConstraints(*this);
}
void Rigidbody2D::SetRotation(float deg) {
    if (!CheckFinite(Finite(deg), "Rigidbody2D.SetRotation")) return;
    b2Body* b = Live(*s_);
    Transform& t = transform();
    t.SetRotation(math::Wrap360(deg));
    if (!b) return;
    b->SetTransform(b->GetPosition(), deg * kDeg2Rad);
    b->SetAwake(true);
    // Holds the angle as given, like the body, while the transform has the wrapped one.
    s_->lastRot = deg;
}

Vec2 Rigidbody2D::GetPoint(Vec2 w) const {
    b2Body* b = Live(*s_);
    return b ? FromB2(b->GetLocalPoint(ToB2(w))) : transform().InverseTransformPoint(w);
}
Vec2 Rigidbody2D::GetRelativePoint(Vec2 l) const {
    b2Body* b = Live(*s_);
    return b ? FromB2(b->GetWorldPoint(ToB2(l))) : transform().TransformPoint(l);
}
Vec2 Rigidbody2D::GetPointVelocity(Vec2 w) const {
    b2Body* b = Live(*s_);
    // Includes the part that comes from spin, so it differs from velocity() away from the centre
    // of mass.
    return b ? FromB2(b->GetLinearVelocityFromWorldPoint(ToB2(w))) : Vec2{};
}

bool Rigidbody2D::IsTouching(const Collider2D& other) const {
    b2Body* b = Live(*s_);
    if (!b) return false;
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
        // Box2D keeps a contact as soon as two bounding boxes overlap, so being in the list does
        // not yet mean the shapes touch.
        if (!e->contact->IsTouching()) continue;
        // The other collider may be on either side of the contact, so both are checked.
        if (ColliderOf(e->contact->GetFixtureA()) == &other ||
            ColliderOf(e->contact->GetFixtureB()) == &other)
            return true;
    }
    return false;
}
bool Rigidbody2D::IsSleeping() const {
    b2Body* b = Live(*s_);
    // Without a body the answer is false, not asleep.
    return b && !b->IsAwake();
}
void Rigidbody2D::WakeUp() {
    if (b2Body* b = Live(*s_)) b->SetAwake(true);
}

}  // namespace eng
