// Contact recording during the step, delivery after it, the layer filter and the effectors.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics_internal.h"

namespace eng {

using units::FromB2;
using units::kM;
using units::ToB2;

namespace {
// Copies out what the contact looks like now, because the record is delivered later, when Box2D
// may have changed or freed the contact.
void Capture(b2Contact* k, ContactRecord& r) {
    b2Fixture* fa = k->GetFixtureA();
    b2Fixture* fb = k->GetFixtureB();
    r.trigger = fa->IsSensor() || fb->IsSensor();
    r.pointCount = 0;
    // Sensors have no contact points, so their relative velocity is measured halfway between the
    // two mass centres; solid pairs use the first contact point instead.
    b2Vec2 at = 0.5f * (fa->GetBody()->GetWorldCenter() + fb->GetBody()->GetWorldCenter());
    if (!r.trigger) {
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        r.pointCount = std::min(k->GetManifold()->pointCount, 2);
        r.normal = {wm.normal.x, wm.normal.y};
        for (int i = 0; i < r.pointCount; ++i) r.points[static_cast<std::size_t>(i)] = FromB2(wm.points[i]);
        if (r.pointCount > 0) at = wm.points[0];
    }
    // B's velocity minus A's at one and the same point, spin included: A moving at (3, 0) into a
    // resting B gives (-3, 0).
    r.relVel = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                      fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
}

bool Receives(const GameObject* o) {
    return o && o->activeInHierarchy() && !o->isDestroyed();
}

// Whether a component of the collider's object or of its body's object may hear of a touching
// pair that goes on: the others would be told nothing by a "stay" record.
bool HearsStays(const Collider2D& c, const Rigidbody2D* rb) {
    auto hears = [](const GameObject* o) {
        if (!o) return false;
        for (auto& comp : o->components())
            if (comp->hasStayCallbacks()) return true;
        return false;
    };
    // The body's object is searched only when it is a different one, so that no component is asked
    // twice.
    return hears(c.gameObject()) || (rb && rb->gameObject() != c.gameObject() && hears(rb->gameObject()));
}
}  // namespace

// ---------------- Box2D callbacks: record only ----------------

void PhysicsWorld::Impl::BeginContact(b2Contact* k) {
    Collider2D* a = ColliderOf(k->GetFixtureA());
    Collider2D* b = ColliderOf(k->GetFixtureB());
    if (!a || !b || a->s_->dying || b->s_->dying) return;
    ContactRecord r;
    r.kind = ContactRecord::Kind::Enter;
    r.a = a;
    r.b = b;
    // Velocities here are those before the solver acts on the new contact.
    Capture(k, r);
    events.push_back(std::move(r));
    // Remembered so that CollectStays does not add a stay to the enter of the same step.
    begunThisStep.push_back(k);
}

void PhysicsWorld::Impl::EndContact(b2Contact* k) {
    // Comes before the early return: Box2D may free this contact right after the call, and a stale
    // pointer could match a later contact at the same address.
    EraseValue(begunThisStep, k);
    Collider2D* a = ColliderOf(k->GetFixtureA());
    Collider2D* b = ColliderOf(k->GetFixtureB());
    if (!a || !b || a->s_->dying || b->s_->dying) return;
    ContactRecord r;
    r.kind = ContactRecord::Kind::Exit;
    r.a = a;
    r.b = b;
    r.trigger = k->GetFixtureA()->IsSensor() || k->GetFixtureB()->IsSensor();
    events.push_back(std::move(r));
}

// Box2D asks this before it makes a contact. A fixture without a collider passes; otherwise the
// layers must allow the pair and it must not be in the ignored list, in either order.
bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    if (!PhysicsLayers::Collide(a->s_->layer, b->s_->layer)) return false;
    for (auto& [x, y] : ignored)
        if ((x == a && y == b) || (x == b && y == a)) return false;
    return true;
}

void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
    // Box2D calls this when destroying a body takes its joints along, so the pointers to the joint
    // must be dropped here, both the Joint2D's own and any body's freezeJoint.
    if (Joint2D* j = JointOf(joint))
        if (j->s_->joint == joint) {
            j->s_->joint = nullptr;
            UnlinkJoint(*j);
        }
    for (auto* rb : bodies)
        if (rb->s_->freezeJoint == joint) rb->s_->freezeJoint = nullptr;
}

void PhysicsWorld::Impl::SayGoodbye(b2Fixture* f) {
    // The same for fixtures that go down with their body: DestroyFixtures would otherwise destroy
    // them a second time.
    if (Collider2D* c = ColliderOf(f)) EraseValue(c->s_->fixtures, f);
}

void PhysicsWorld::Impl::Refilter(Collider2D& c) {
    // Makes Box2D ask ShouldCollide again for existing pairs, which would not notice a changed
    // layer or ignored pair by themselves.
    for (auto* f : c.s_->fixtures) f->Refilter();
}

void PhysicsWorld::Impl::RefilterAll() {
    for (auto* c : colliders) Refilter(*c);
}

// ---------------- Delivery after the step ----------------

void PhysicsWorld::Impl::CollectStays() {
    for (b2Contact* k = b2w.GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching()) continue;
        if (std::find(begunThisStep.begin(), begunThisStep.end(), k) != begunThisStep.end()) continue;
        Collider2D* a = ColliderOf(k->GetFixtureA());
        Collider2D* b = ColliderOf(k->GetFixtureB());
        if (!a || !b) continue;
        // Told to nobody, a record would only cost its capture and its delivery. (A component
        // with these callbacks added while this step is delivered hears from the next step.)
        if (!HearsStays(*a, a->s_->rb) && !HearsStays(*b, b->s_->rb)) continue;
        ContactRecord& r = events.emplace_back();
        r.kind = ContactRecord::Kind::Stay;
        r.a = a;
        r.b = b;
        Capture(k, r);
    }
}

namespace {
// Calls f on every component of the receiver's object and of its body's object while both
// colliders of the pair live: a callback may destroy either, which clears the record.
// Objects themselves are destroyed only at the end of the frame.
template <class F>
void SendToReceivers(const ContactRecord& r, Collider2D& self, Rigidbody2D* selfBody, F&& f) {
    GameObject* objs[2] = {self.gameObject(), selfBody ? selfBody->gameObject() : nullptr};
    if (objs[1] == objs[0]) objs[1] = nullptr;
    for (GameObject* o : objs) {
        if (!Receives(o)) continue;
        // Counts by index and reads the size anew each time, since a callback may add components
        // and so invalidate an iterator.
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            if (!r.a || !r.b) return;
            f(*o->components()[i]);
        }
    }
}
}  // namespace

void PhysicsWorld::Impl::Deliver() {
    // A callback that leads back here returns at once; the outer call is still going through the
    // list.
    if (delivering) return;
    delivering = true;
    // Swapped out first, so that events raised by callbacks land in the other list and wait for a
    // later delivery instead of growing the one being walked.
    delivering_.swap(events);
    for (auto& r : delivering_) {
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = side == 0 ? r.a : r.b;
            Collider2D* other = side == 0 ? r.b : r.a;
            if (!self || !other) break;
            Rigidbody2D* selfBody = self->s_->rb;
            if (r.trigger) {
                SendToReceivers(r, *self, selfBody, [&](Component& c) {
                    Collider2D& o = *(side == 0 ? r.b : r.a);
                    if (r.kind == ContactRecord::Kind::Enter)
                        c.OnTriggerEnter2D(o);
                    else if (r.kind == ContactRecord::Kind::Stay)
                        c.OnTriggerStay2D(o);
                    else
                        c.OnTriggerExit2D(o);
                });
                continue;
            }
            // The normal points towards the receiver; the velocity is the other's minus its own.
            Vec2 normal = side == 0 ? -r.normal : r.normal;
            // One object is refilled for each side of each pair, so a callback that wants to keep
            // its contents must copy them.
            Collision2D& col = collision;
            col.collider = other;
            col.otherCollider = self;
            col.rigidbody = other->s_->rb;
            col.gameObject = other->gameObject();
            col.transform = &other->transform();
            col.relativeVelocity = side == 0 ? r.relVel : -r.relVel;
            col.contacts.clear();
            if (r.kind != ContactRecord::Kind::Exit)
                for (int i = 0; i < r.pointCount; ++i)
                    col.contacts.push_back({r.points[static_cast<std::size_t>(i)], normal});
            SendToReceivers(r, *self, selfBody, [&](Component& c) {
                if (r.kind == ContactRecord::Kind::Enter)
                    c.OnCollisionEnter2D(col);
                else if (r.kind == ContactRecord::Kind::Stay)
                    c.OnCollisionStay2D(col);
                else
                    c.OnCollisionExit2D(col);
            });
        }
    }
    delivering_.clear();
    delivering = false;
}

// Blanks both ends of each record that names the collider; Deliver then skips the record, even one
// it is in the middle of. Outside delivery the second list is empty.
void PhysicsWorld::Impl::ForgetCollider(const Collider2D& c) {
    auto clear = [&](std::vector<ContactRecord>& list) {
        for (auto& r : list)
            if (r.a == &c || r.b == &c) r.a = r.b = nullptr;
    };
    clear(events);
    if (delivering) clear(delivering_);
}

// ---------------- Effectors ----------------

void PhysicsWorld::Impl::ApplyEffectors() {
    // Each active effector looks through the contacts of the colliders on its own object and
    // pushes the dynamic bodies it finds there, provided their layers are in its mask.
    for (const Effector& eff : effectors) {
        Component* e = eff.component;
        if (!e->isActiveAndEnabled()) continue;
        AreaEffector2D* area = eff.area;
        PointEffector2D* point = eff.point;
        // Exactly one of area and point is set, as the calls to RegisterEffector below pass one
        // and leave the other null.
        std::uint32_t mask = area ? area->colliderMask : point->colliderMask;
        GameObject* o = e->gameObject();
        pushed.clear();
        for (auto& comp : o->components()) {
            if (!comp->HasRole(Component::kRoleCollider)) continue;
            auto* c = static_cast<Collider2D*>(comp.get());
            if (!c->s_->registered) continue;
            for (auto* f : c->s_->fixtures)
                for (b2ContactEdge* ce = f->GetBody()->GetContactList(); ce; ce = ce->next) {
                    b2Contact* k = ce->contact;
                    if (!k->IsTouching()) continue;
                    b2Fixture* of = k->GetFixtureA() == f
                                        ? k->GetFixtureB()
                                        : (k->GetFixtureB() == f ? k->GetFixtureA() : nullptr);
                    if (!of) continue;
                    b2Body* ob = of->GetBody();
                    Collider2D* oc = ColliderOf(of);
                    if (ob->GetType() != b2_dynamicBody || !oc || !((mask >> oc->s_->layer) & 1u)) continue;
                    // One push per body and effector, however many fixtures touch: a crate of two
                    // fixtures over an area of two would otherwise be pushed four times.
                    if (std::find(pushed.begin(), pushed.end(), ob) != pushed.end()) continue;
                    pushed.push_back(ob);
                    float var = area ? area->forceVariation : point->forceVariation;
                    float mag = (area ? area->forceMagnitude : point->forceMagnitude) +
                                (var != 0 ? Random::Range(-var, var) : 0.0f);
                    Vec2 force;
                    float drag = 0, angularDrag = 0;
                    if (area) {
                        // A force angle of 90 on an object turned by 30 pushes at 120, or at 90
                        // with useGlobalAngle.
                        float angle =
                            area->forceAngle + (area->useGlobalAngle ? 0 : o->transform().rotation());
                        force = Vec2{1, 0}.Rotated(angle) * mag;
                        drag = area->drag;
                        angularDrag = area->angularDrag;
                    } else {
                        // Points from the effector to the body, so a positive magnitude pushes
                        // away and a negative one pulls in.
                        Vec2 d = FromB2(ob->GetWorldCenter()) - Vec2(o->transform().position());
                        float dist = d.Length() * std::max(point->distanceScale, 0.0f);
                        // At scaled distance 2 and magnitude 10 the force is 5 for InverseLinear,
                        // 2.5 for InverseSquared and 10 otherwise. Both floors match a distance of
                        // 0.01 and keep the force bounded near the centre, at 100 and 10000 times
                        // the magnitude.
                        float scale = 1;
                        if (point->forceMode == PointEffector2D::ForceMode::InverseLinear)
                            scale = 1 / std::max(dist, 0.01f);
                        else if (point->forceMode == PointEffector2D::ForceMode::InverseSquared)
                            scale = 1 / std::max(dist * dist, 1e-4f);
                        force = d.Normalized() * (mag * scale);
                        drag = point->drag;
                        angularDrag = point->angularDrag;
                    }
                    if (!Finite(force)) continue;
                    ob->ApplyForceToCenter(ToB2(force), true);
                    // Scaling by mass makes the slowing independent of it: drag 2 at speed 3 takes
                    // off speed at a rate of 6 for light and heavy bodies alike.
                    if (drag > 0)
                        ob->ApplyForceToCenter(-drag * ob->GetMass() * ob->GetLinearVelocity(), true);
                    if (angularDrag > 0)
                        ob->ApplyTorque(-angularDrag * ob->GetInertia() * ob->GetAngularVelocity(), true);
                }
        }
    }
}

namespace {
void RegisterEffector(Component& e, AreaEffector2D* area, PointEffector2D* point, bool on) {
    PhysicsWorld* w = PhysicsWorld::Of(e.world());
    if (!w) return;
    auto& list = w->impl()->effectors;
    // Removed first even when turning on, so an effector is never listed twice.
    std::erase_if(list, [&e](const PhysicsWorld::Impl::Effector& x) { return x.component == &e; });
    if (on) list.push_back({&e, area, point});
}
}  // namespace

AreaEffector2D::~AreaEffector2D() {
    // The list holds raw pointers that ApplyEffectors follows, so the effector must be off it
    // before it dies.
    if (gameObject()) RegisterEffector(*this, this, nullptr, false);
}
void AreaEffector2D::OnEnable() {
    RegisterEffector(*this, this, nullptr, true);
}
void AreaEffector2D::OnDisable() {
    RegisterEffector(*this, this, nullptr, false);
}
PointEffector2D::~PointEffector2D() {
    if (gameObject()) RegisterEffector(*this, nullptr, this, false);
}
void PointEffector2D::OnEnable() {
    // With area null, ApplyEffectors takes the point branch for this entry.
    RegisterEffector(*this, nullptr, this, true);
}
void PointEffector2D::OnDisable() {
    RegisterEffector(*this, nullptr, this, false);
}

}  // namespace eng
