// Joints: building hinge, fixed and distance joints from their components, run-time changes.
#include <algorithm>

#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"

namespace eng {

using units::FromB2;
using units::kM;
using units::kM2;
using units::ToB2;

namespace {
Rigidbody2D* OwnBody(const Joint2D& j) {
    return j.gameObject()->GetComponent<Rigidbody2D>();
}
// Null until a hinge's Box2D joint exists. The setters below then only store their field, and
// BuildJoint reads it later.
template <class S>
b2RevoluteJoint* Revolute(const S& s) {
    return s.joint && s.joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(s.joint)
                                                            : nullptr;
}
}  // namespace

// ---------------- Impl: joints ----------------

void PhysicsWorld::Impl::UnlinkJoint(Joint2D& j) {
    // The links name the bodies whose lists hold this joint since its last build. s.connected may
    // already name another body, so erasing through it could leave a stale pointer in the old
    // body's list.
    auto& s = *j.s_;
    if (s.linkedOwn) EraseValue(s.linkedOwn->s_->joints, &j);
    if (s.linkedOther) EraseValue(s.linkedOther->s_->joints, &j);
    s.linkedOwn = s.linkedOther = nullptr;
}

void PhysicsWorld::Impl::DestroyJoint(Joint2D& j) {
    auto& s = *j.s_;
    if (s.joint) b2w.DestroyJoint(s.joint);
    s.joint = nullptr;
    UnlinkJoint(j);
}

void PhysicsWorld::Impl::BuildJoint(Joint2D& j) {
    auto& s = *j.s_;
    // Every build starts from nothing, so each early return below leaves the joint unbuilt and
    // unlinked, with its fields kept.
    DestroyJoint(j);
    Rigidbody2D* own = OwnBody(j);
    Rigidbody2D* other = s.connected.get();
    // Without its bodies a joint waits; a connected body that died leaves it inert.
    if (!own || !own->s_->body) return;
    // hasConnected tells a dead body from one never given. Without it, a joint whose partner died
    // would be pinned to the ground body chosen below.
    if (s.hasConnected && (!other || !other->s_->body)) return;
    if (other == own) {
        Log::Warning("Joint2D on '" + j.name() + "' refused: it cannot join a body to itself");
        return;
    }
    b2Body* a = other ? other->s_->body : ground;
    b2Body* b = own->s_->body;
    // Measured at the first build only, so a rebuild in a turned pose does not shift the zero of
    // limits and jointAngle. With a at 0.2 rad and b at 0.5, refAngle is 0.3; a rebuild with b at
    // 1.0 keeps 0.3, and the hinge reads 0.5 rad.
    if (!s.refSet) {
        s.refAngle = b->GetAngle() - a->GetAngle();
        s.refSet = true;
    }
    b2Joint* made = nullptr;
    if (auto* h = dynamic_cast<HingeJoint2D*>(&j)) {
        b2RevoluteJointDef d;
        d.bodyA = a;
        d.bodyB = b;
        d.localAnchorB = ToB2(h->anchor_);
        // Takes the own anchor's world point into a's frame, so both anchors coincide at build.
        // While the flag is on, each rebuild overwrites the stored connected anchor.
        if (h->autoConfigureConnectedAnchor)
            h->connectedAnchor_ = FromB2(a->GetLocalPoint(b->GetWorldPoint(d.localAnchorB)));
        d.localAnchorA = ToB2(h->connectedAnchor_);
        d.referenceAngle = s.refAngle;
        d.enableLimit = h->useLimits_;
        d.lowerAngle = std::min(h->limits_.min, h->limits_.max) * kDeg2Rad;
        d.upperAngle = std::max(h->limits_.min, h->limits_.max) * kDeg2Rad;
        d.enableMotor = h->useMotor_;
        d.motorSpeed = h->motor_.motorSpeed * kDeg2Rad;
        // Torque scales with length squared: with kM 0.5, a torque of 8 becomes 2. Negative values
        // count as 0.
        d.maxMotorTorque = std::max(0.0f, h->motor_.maxMotorTorque) * kM2;
        d.collideConnected = j.enableCollision;
        d.userData.pointer = reinterpret_cast<std::uintptr_t>(&j);
        made = b2w.CreateJoint(&d);
    } else if (auto* f = dynamic_cast<FixedJoint2D*>(&j)) {
        b2WeldJointDef d;
        d.bodyA = a;
        d.bodyB = b;
        d.localAnchorB = ToB2(f->anchor);
        if (f->autoConfigureConnectedAnchor)
            f->connectedAnchor = FromB2(a->GetLocalPoint(b->GetWorldPoint(d.localAnchorB)));
        d.localAnchorA = ToB2(f->connectedAnchor);
        d.referenceAngle = s.refAngle;
        // At frequency 0, stiffness and damping keep their zero defaults and the weld is rigid.
        // Otherwise they are derived from the bodies' current inertia, so a later mass change
        // takes effect only at a rebuild.
        if (f->frequency > 0)
            b2AngularStiffness(d.stiffness, d.damping, f->frequency, std::max(0.0f, f->dampingRatio), a, b);
        d.collideConnected = j.enableCollision;
        d.userData.pointer = reinterpret_cast<std::uintptr_t>(&j);
        made = b2w.CreateJoint(&d);
    } else if (auto* dj = dynamic_cast<DistanceJoint2D*>(&j)) {
        b2DistanceJointDef d;
        d.bodyA = a;
        d.bodyB = b;
        d.localAnchorB = ToB2(dj->anchor);
        if (dj->autoConfigureConnectedAnchor)
            dj->connectedAnchor = FromB2(a->GetLocalPoint(b->GetWorldPoint(d.localAnchorB)));
        d.localAnchorA = ToB2(dj->connectedAnchor);
        // len stays in metres, while the distance field is in game units: a measured 1.5 m is
        // stored as 3, and a given 3 becomes 1.5 m.
        float len = b2Distance(a->GetWorldPoint(d.localAnchorA), b->GetWorldPoint(d.localAnchorB));
        if (dj->autoConfigureDistance)
            dj->distance = len / kM;
        else
            len = std::max(0.0f, dj->distance) * kM;
        // Coincident anchors or a zero distance would give no usable length. The clamp comes after
        // the field is stored, so distance keeps the unclamped value.
        len = std::max(len, b2_linearSlop);
        d.length = len;
        d.maxLength = len;
        // Equal minimum and maximum make a rod; a minimum of just the slop makes a rope that
        // limits only stretching.
        d.minLength = dj->maxDistanceOnly ? b2_linearSlop : len;
        d.collideConnected = j.enableCollision;
        d.userData.pointer = reinterpret_cast<std::uintptr_t>(&j);
        made = b2w.CreateJoint(&d);
    }
    if (!made) return;
    s.joint = made;
    // Links are set only once the Box2D joint exists, and UnlinkJoint undoes them. The ground has
    // no Rigidbody2D, so linkedOther stays null for it.
    s.linkedOwn = own;
    own->s_->joints.push_back(&j);
    if (other) {
        s.linkedOther = other;
        other->s_->joints.push_back(&j);
    }
}

// ---------------- Joint2D ----------------

Joint2D::Joint2D() : s_(std::make_unique<State>()) {}

// Only the connection is copied from the state. World, Box2D joint, links and reference angle
// start fresh, so the copy registers in OnEnable and measures its own angle at its first build.
Joint2D::Joint2D(const Joint2D& o)
    : Component(o),
      enableCollision(o.enableCollision),
      breakForce(o.breakForce),
      s_(std::make_unique<State>()) {
    s_->connected = o.s_->connected;
    s_->hasConnected = o.s_->hasConnected;
}

void Joint2D::RemapReferences(const CloneMap& map) {
    map(s_->connected);
}

Joint2D::~Joint2D() {
    auto* pw = s_->pw;
    // pw is null if the joint was never enabled in a world with physics. Otherwise the world's
    // list, its queue and both bodies' lists must drop this pointer before the memory goes.
    if (!pw) return;
    s_->registered = false;
    EraseValue(pw->joints, this);
    EraseValue(pw->jointQueue, this);
    pw->DestroyJoint(*this);
}

void Joint2D::OnEnable() {
    PhysicsWorld* w = PhysicsWorld::Of(world());
    if (!w) {
        Log::Warning("Joint2D on '" + name() + "': the world has no PhysicsWorld");
        return;
    }
    s_->pw = w->impl();
    // The flag keeps a repeated enable from listing the joint twice.
    if (!s_->registered) s_->pw->joints.push_back(this);
    s_->registered = true;
    s_->pw->QueueJoint(*this);
}

void Joint2D::OnDisable() {
    auto* pw = s_->pw;
    if (!pw) return;
    s_->registered = false;
    // Cleared together with the queue entry so the two agree. pw, the connection and the reference
    // angle survive for the next enable.
    s_->queued = false;
    EraseValue(pw->joints, this);
    EraseValue(pw->jointQueue, this);
    pw->DestroyJoint(*this);
}

void Joint2D::Recreate() {
    // A disabled joint is not queued; its changed fields are picked up by the build that OnEnable
    // requests.
    if (s_->pw && s_->registered) s_->pw->QueueJoint(*this);
}

Rigidbody2D* Joint2D::connectedBody() const {
    return s_->connected.get();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    if (body && body->gameObject() == gameObject()) {
        Log::Warning("Joint2D on '" + name() + "' refused: it cannot join a body to itself");
        return;
    }
    s_->connected = body;
    // Passing null clears the flag, so the next build joins to the ground instead of leaving the
    // joint inert.
    s_->hasConnected = body != nullptr;
    Recreate();
}

Vec2 Joint2D::reactionForce() const {
    // Flush may build or replace the Box2D joint, so the pointer is tested only afterwards.
    if (s_->pw) s_->pw->Flush();
    if (!s_->joint) return {};
    // Box2D turns the step's impulse into a force with the inverse step time: a lastDt of 0.02
    // gives a factor of 50.
    return units::FromB2(s_->joint->GetReactionForce(1.0f / s_->pw->lastDt));
}

// ---------------- HingeJoint2D ----------------

void HingeJoint2D::SetAnchor(Vec2 a) {
    if (!CheckFinite(Finite(a), "HingeJoint2D.SetAnchor")) return;
    anchor_ = a;
    Recreate();
}
void HingeJoint2D::SetConnectedAnchor(Vec2 a) {
    if (!CheckFinite(Finite(a), "HingeJoint2D.SetConnectedAnchor")) return;
    // This value lasts only with autoConfigureConnectedAnchor off; otherwise the rebuild requested
    // here computes it again.
    connectedAnchor_ = a;
    Recreate();
}
void HingeJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    // Motor and limit changes go straight to a live joint, with no rebuild; the field is stored as
    // well so later rebuilds agree.
    if (auto* r = Revolute(*s_)) r->EnableMotor(on);
}
void HingeJoint2D::SetMotor(JointMotor2D m) {
    if (!CheckFinite(Finite(m.motorSpeed) && Finite(m.maxMotorTorque), "HingeJoint2D.SetMotor")) return;
    motor_ = m;
    if (auto* r = Revolute(*s_)) {
        r->SetMotorSpeed(m.motorSpeed * kDeg2Rad);
        r->SetMaxMotorTorque(std::max(0.0f, m.maxMotorTorque) * kM2);
    }
}
void HingeJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    if (auto* r = Revolute(*s_)) r->EnableLimit(on);
}
void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
    if (!CheckFinite(Finite(l.min) && Finite(l.max), "HingeJoint2D.SetLimits")) return;
    // Box2D asserts that the lower limit does not exceed the upper, so 30 and -45 are stored and
    // passed on as -45 and 30.
    if (l.min > l.max) std::swap(l.min, l.max);
    limits_ = l;
    if (auto* r = Revolute(*s_)) r->SetLimits(l.min * kDeg2Rad, l.max * kDeg2Rad);
}
float HingeJoint2D::jointAngle() const {
    if (s_->pw) s_->pw->Flush();
    auto* r = Revolute(*s_);
    // Reads 0 when no joint is built, which a caller cannot tell from a hinge at its reference
    // angle.
    return r ? r->GetJointAngle() * kRad2Deg : 0.0f;
}
float HingeJoint2D::jointSpeed() const {
    if (s_->pw) s_->pw->Flush();
    auto* r = Revolute(*s_);
    return r ? r->GetJointSpeed() * kRad2Deg : 0.0f;
}
float HingeJoint2D::referenceAngle() const {
    if (s_->pw) s_->pw->Flush();
    // Needs no live joint: it is 0 before the first build and keeps its value after the joint is
    // destroyed.
    return s_->refAngle * kRad2Deg;
}

}  // namespace eng
