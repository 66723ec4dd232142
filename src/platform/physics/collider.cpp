// Colliders: building fixtures on the right body, following scale, static colliders.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"

namespace eng {

using units::FromB2;
using units::kM;
using units::kM2;
using units::ToB2;

namespace {
// A scale that is not finite counts as (1, 1), so a broken transform cannot put NaN into the
// shapes.
Vec2 Scale2(const Transform& t) {
    Vec3 s = t.lossyScale();
    return Finite(Vec2{s.x, s.y}) ? Vec2{s.x, s.y} : Vec2{1, 1};
}
bool SameScale(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
}

// Places the collider's shapes (its own frame) in the body's frame.
void ToBodyFrame(std::vector<Shape2D>& shapes, Vec2 relPos, float relRot) {
    if (relPos == Vec2{} && relRot == 0) return;
    // Turn first, then shift: with relPos (2, 0) and relRot 90 degrees, a centre at (1, 0) turns
    // to (0, 1) and lands at (2, 1).
    for (auto& s : shapes) {
        s.center = relPos + s.center.Rotated(relRot);
        for (auto& p : s.points) p = relPos + p.Rotated(relRot);
    }
}
}  // namespace

// ---------------- Impl: colliders ----------------

void PhysicsWorld::Impl::DestroyFixtures(Collider2D& c) {
    // Destroying a fixture makes Box2D end its touching contacts, so EndContact may record exits
    // from inside this loop. The collider's own static body survives, for BuildCollider to reuse.
    auto& s = *c.s_;
    for (auto* f : s.fixtures) f->GetBody()->DestroyFixture(f);
    s.fixtures.clear();
    if (s.rb) {
        EraseValue(s.rb->s_->colliders, &c);
        ApplyMass(*s.rb);
    }
    s.rb = nullptr;
    s.body = nullptr;
}

// Makes the fixtures anew: clears the old ones, picks the body, builds the shapes at the current
// scale and places them in the body's frame. The collider hangs either on a Rigidbody2D's body or
// on a static body of its own, not on both.
void PhysicsWorld::Impl::BuildCollider(Collider2D& c) {
    auto& s = *c.s_;
    DestroyFixtures(c);
    // The nearest enabled body at or above the collider's object.
    Rigidbody2D* rb = nullptr;
    for (const Transform* up = &c.transform(); up && !rb; up = up->parent())
        for (auto& comp : up->gameObject()->components()) {
            auto* r = dynamic_cast<Rigidbody2D*>(comp.get());
            if (r && r->s_->body) {
                rb = r;
                break;
            }
        }
    Transform& t = c.transform();
    Vec2 relPos;
    float relRot = 0;
    b2Body* body = nullptr;
    if (rb) {
        if (s.ownBody) b2w.DestroyBody(s.ownBody);
        s.ownBody = nullptr;
        body = rb->s_->body;
        // On the body's own object both offsets stay zero. For a child, the offset is turned back
        // into the body's frame: a body at (10, 5) turned 90 degrees and a child at (10, 7), also
        // turned 90, give relPos (2, 0) and relRot 0.
        if (rb->gameObject() != c.gameObject()) {
            Vec2 bp = FromB2(body->GetPosition());
            float ba = body->GetAngle() * kRad2Deg;
            relPos = (Vec2(t.position()) - bp).Rotated(-ba);
            relRot = t.rotation() - ba;
        }
    } else {
        Vec3 p = t.position();
        float r = t.rotation();
        if (!CheckFinite(Finite(Vec2(p)) && Finite(r), "Collider2D on '" + c.name() + "': its transform")) {
            p = Vec3(0, 0, 0);
            r = 0;
        }
        if (!s.ownBody) {
            b2BodyDef def;
            def.position = ToB2(p);
            def.angle = r * kDeg2Rad;
            s.ownBody = b2w.CreateBody(&def);
        }
        s.lastPos = p;
        s.lastRot = r;
        body = s.ownBody;
    }
    s.builtScale = c.followScale ? Scale2(t) : Vec2{1, 1};
    std::vector<Shape2D> shapes;
    MakeShapes(c, s.builtScale, shapes);
    ToBodyFrame(shapes, relPos, relRot);

    b2FixtureDef fd;
    fd.friction = s.friction;
    fd.restitution = s.bounciness;
    // Densities are per square game unit: masses read the same in kilograms on both sides.
    fd.density = s.density / kM2;
    fd.isSensor = s.trigger;
    // The way back from a fixture to its collider in contact callbacks and queries. It is a raw
    // pointer, so the fixtures must go before the collider does.
    fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    const float density = fd.density;
    for (auto& sh : shapes) {
        fd.density = density * sh.densityScale;
        if (sh.kind == Shape2D::Kind::Circle) {
            // CreateFixture copies the shape, so this local may die at the end of the block.
            b2CircleShape cs;
            cs.m_p = ToB2(sh.center);
            cs.m_radius = sh.radius * kM;
            fd.shape = &cs;
            s.fixtures.push_back(body->CreateFixture(&fd));
        } else if (sh.kind == Shape2D::Kind::Polygon) {
            b2PolygonShape ps;
            // A polygon that SetPolygon refuses gets no fixture, so there can be fewer fixtures
            // than shapes; CheckColliderScale then sees unequal counts and rebuilds.
            if (!SetPolygon(ps, sh.points, sh.radius)) continue;
            fd.shape = &ps;
            s.fixtures.push_back(body->CreateFixture(&fd));
        } else {
            // Each pair of neighbouring points becomes its own edge: 4 points give 3 fixtures.
            // Writing i + 1 < size() keeps the unsigned count from wrapping when there are no
            // points.
            for (std::size_t i = 0; i + 1 < sh.points.size(); ++i) {
                b2EdgeShape es;
                es.SetTwoSided(ToB2(sh.points[i]), ToB2(sh.points[i + 1]));
                fd.shape = &es;
                s.fixtures.push_back(body->CreateFixture(&fd));
            }
        }
    }
    s.body = body;
    s.rb = rb;
    if (rb) {
        rb->s_->colliders.push_back(&c);
        ApplyMass(*rb);
    }
}

void PhysicsWorld::Impl::CheckColliderScale(Collider2D& c) {
    auto& s = *c.s_;
    if (!c.followScale || s.fixtures.empty()) return;
    Vec2 sc = Scale2(c.transform());
    if (SameScale(sc, s.builtScale)) return;
    // Edit the shapes in place where their kinds still match, so that touching pairs go on
    // touching instead of ending and beginning again.
    std::vector<Shape2D> shapes;
    MakeShapes(c, sc, shapes);
    bool inPlace = shapes.size() == s.fixtures.size();
    for (std::size_t i = 0; inPlace && i < shapes.size(); ++i) {
        auto type = s.fixtures[i]->GetType();
        // Fixtures are matched to shapes by index, which works because BuildCollider creates them
        // in shape order. Edges match neither case and so take the rebuild.
        inPlace = (shapes[i].kind == Shape2D::Kind::Circle && type == b2Shape::e_circle) ||
                  (shapes[i].kind == Shape2D::Kind::Polygon && type == b2Shape::e_polygon);
    }
    // A collider on a child object also rebuilds: these shapes are still in its own frame and have
    // not been through ToBodyFrame.
    if (!inPlace || (s.rb && s.rb->gameObject() != c.gameObject())) {
        QueueCollider(c);
        // Noted at once, so that the next check does not queue the same change again.
        s.builtScale = sc;
        return;
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        b2Shape* sh = s.fixtures[i]->GetShape();
        if (shapes[i].kind == Shape2D::Kind::Circle) {
            auto* cs = static_cast<b2CircleShape*>(sh);
            cs->m_p = ToB2(shapes[i].center);
            cs->m_radius = shapes[i].radius * kM;
        } else {
            b2PolygonShape ps;
            if (SetPolygon(ps, shapes[i].points, shapes[i].radius)) *static_cast<b2PolygonShape*>(sh) = ps;
        }
    }
    s.builtScale = sc;
    b2Body* b = s.body;
    // The shapes changed behind the body's back, so its mass must be worked out from them again
    // before ApplyMass has its say.
    b->ResetMassData();
    if (s.rb) ApplyMass(*s.rb);
    // Re-synchronise the broad-phase boxes with the new shapes.
    b->SetTransform(b->GetPosition(), b->GetAngle());
}

void PhysicsWorld::Impl::SyncStaticCollider(Collider2D& c) {
    auto& s = *c.s_;
    Transform& t = c.transform();
    Vec2 p = t.position();
    float r = t.rotation();
    if (!Finite(p) || !Finite(r)) return;
    if (std::fabs(p.x - s.lastPos.x) > 1e-4f || std::fabs(p.y - s.lastPos.y) > 1e-4f ||
        std::fabs(math::DeltaAngle(r, s.lastRot)) > 1e-3f) {
        s.ownBody->SetTransform(ToB2(p), r * kDeg2Rad);
        s.lastPos = p;
        s.lastRot = r;
    }
    CheckColliderScale(c);
}

// ---------------- Collider2D ----------------

namespace {
// Queued rebuilds must be applied before a query reads the fixtures or the body, or it would
// answer from the old shapes. A null result means the collider was never enabled in a world with
// physics.
template <class S>
PhysicsWorld::Impl* Flushed(const S& s) {
    if (s.pw) s.pw->Flush();
    return s.pw;
}
}  // namespace

Collider2D::Collider2D() : s_(std::make_unique<State>()) {
    AddRole(kRoleCollider);
}

// Copies the settings only. The world, body and fixtures stay with the original; the copy gets its
// own once it is enabled.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o), followScale(o.followScale), s_(std::make_unique<State>()) {
    s_->trigger = o.s_->trigger;
    s_->offset = o.s_->offset;
    s_->friction = o.s_->friction;
    s_->bounciness = o.s_->bounciness;
    s_->density = o.s_->density;
}

Collider2D::~Collider2D() {
    auto* pw = s_->pw;
    if (!pw) return;
    // Set before anything is torn down, so that contacts ending in DestroyFixtures record no event
    // that names a dead collider.
    s_->dying = true;
    s_->registered = false;
    // Records already waiting are blanked, and ignored pairs and queue entries removed below,
    // since all of them hold raw pointers to this object.
    pw->ForgetCollider(*this);
    auto& ig = pw->ignored;
    ig.erase(
        std::remove_if(ig.begin(), ig.end(), [this](auto& p) { return p.first == this || p.second == this; }),
        ig.end());
    EraseValue(pw->colliders, this);
    EraseValue(pw->colliderQueue, this);
    pw->DestroyFixtures(*this);
    if (s_->ownBody) pw->b2w.DestroyBody(s_->ownBody);
    s_->ownBody = nullptr;
}

void Collider2D::OnEnable() {
    PhysicsWorld* w = PhysicsWorld::Of(world());
    if (!w) {
        Log::Warning("Collider2D on '" + name() + "': the world has no PhysicsWorld");
        return;
    }
    s_->pw = w->impl();
    s_->layer = gameObject()->layer();
    if (!s_->registered) s_->pw->colliders.push_back(this);
    s_->registered = true;
    s_->pw->QueueCollider(*this);
}

// Unlike the destructor, this leaves dying unset, so touches ended by the removal are still
// recorded as exits.
void Collider2D::OnDisable() {
    auto* pw = s_->pw;
    if (!pw) return;
    s_->registered = false;
    s_->queued = false;
    EraseValue(pw->colliders, this);
    EraseValue(pw->colliderQueue, this);
    pw->DestroyFixtures(*this);
    if (s_->ownBody) pw->b2w.DestroyBody(s_->ownBody);
    s_->ownBody = nullptr;
}

// An unregistered collider needs nothing here: OnEnable queues a build that uses the values set by
// then.
void Collider2D::Rebuild() {
    if (s_->pw && s_->registered) s_->pw->QueueCollider(*this);
}

bool Collider2D::isTrigger() const {
    return s_->trigger;
}
void Collider2D::SetTrigger(bool on) {
    if (s_->trigger == on) return;
    s_->trigger = on;
    for (auto* f : s_->fixtures) f->SetSensor(on);
}
Vec2 Collider2D::offset() const {
    return s_->offset;
}
void Collider2D::SetOffset(Vec2 o) {
    if (!CheckFinite(Finite(o), "Collider2D.SetOffset")) return;
    s_->offset = o;
    Rebuild();
}
float Collider2D::friction() const {
    return s_->friction;
}
void Collider2D::SetFriction(float f) {
    if (!CheckFinite(Finite(f), "Collider2D.SetFriction")) return;
    s_->friction = std::max(0.0f, f);
    for (auto* x : s_->fixtures) x->SetFriction(s_->friction);
}
float Collider2D::bounciness() const {
    return s_->bounciness;
}
void Collider2D::SetBounciness(float b) {
    if (!CheckFinite(Finite(b), "Collider2D.SetBounciness")) return;
    s_->bounciness = std::max(0.0f, b);
    for (auto* x : s_->fixtures) x->SetRestitution(s_->bounciness);
}
float Collider2D::density() const {
    return s_->density;
}
void Collider2D::SetDensity(float d) {
    if (!CheckFinite(Finite(d), "Collider2D.SetDensity")) return;
    s_->density = std::max(0.0f, d);
    // Goes through a rebuild because the density is scaled for each shape and the body's mass
    // follows from it.
    Rebuild();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    Flushed(*s_);
    return s_->rb;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!Flushed(*s_)) return false;
    for (auto* f : s_->fixtures)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* k = e->contact;
            // Box2D lists contacts per body and includes pairs whose boxes merely overlap, hence
            // the touching test here and the check below that this very fixture takes part.
            if (!k->IsTouching()) continue;
            if ((k->GetFixtureA() == f && ColliderOf(k->GetFixtureB()) == &other) ||
                (k->GetFixtureB() == f && ColliderOf(k->GetFixtureA()) == &other))
                return true;
        }
    return false;
}

bool Collider2D::IsTouchingLayers(std::uint32_t mask) const {
    if (!Flushed(*s_)) return false;
    for (auto* f : s_->fixtures)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* k = e->contact;
            if (!k->IsTouching()) continue;
            b2Fixture* other = k->GetFixtureA() == f ? k->GetFixtureB()
                                                     : (k->GetFixtureB() == f ? k->GetFixtureA() : nullptr);
            Collider2D* oc = other ? ColliderOf(other) : nullptr;
            // Bit n of the mask stands for layer n: mask 8 with layer 3 gives (8 >> 3) & 1 = 1.
            if (oc && ((mask >> oc->s_->layer) & 1u)) return true;
        }
    return false;
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    if (!Flushed(*s_) || !Finite(p)) return false;
    // Edges have no inside, so an edge fixture never contains a point.
    for (auto* f : s_->fixtures)
        if (f->TestPoint(ToB2(p))) return true;
    return false;
}

Collider2D::Bounds Collider2D::bounds() const {
    Flushed(*s_);
    if (s_->fixtures.empty()) {
        Vec2 p = transform().position();
        return {p, p};
    }
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    // The first box replaces the zero one instead of joining it; otherwise a shape from (5, 5) to
    // (6, 6) would give bounds reaching back to (0, 0).
    bool first = true;
    for (auto* f : s_->fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB a;
            f->GetShape()->ComputeAABB(&a, xf, i);
            if (first)
                box = a;
            else
                box.Combine(a);
            first = false;
        }
    }
    return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

// Gives the first of possibly several fixtures, and the pointer is good only until the next
// rebuild.
void* Collider2D::nativeFixture() const {
    Flushed(*s_);
    return s_->fixtures.empty() ? nullptr : s_->fixtures.front();
}

void BoxCollider2D::SetSize(Vec2 s) {
    if (!CheckFinite(Finite(s), "BoxCollider2D.SetSize")) return;
    size_ = s;
    Rebuild();
}
void CircleCollider2D::SetRadius(float r) {
    if (!CheckFinite(Finite(r), "CircleCollider2D.SetRadius")) return;
    radius_ = r;
    Rebuild();
}
void CapsuleCollider2D::SetSize(Vec2 s) {
    if (!CheckFinite(Finite(s), "CapsuleCollider2D.SetSize")) return;
    size_ = s;
    Rebuild();
}
void PolygonCollider2D::SetPoints(std::vector<Vec2> pts) {
    // Every point is checked before any is stored, so one bad point leaves the old outline as it
    // was.
    for (auto p : pts)
        if (!CheckFinite(Finite(p), "PolygonCollider2D.SetPoints")) return;
    points_ = std::move(pts);
    Rebuild();
}
void EdgeCollider2D::SetPoints(std::vector<Vec2> pts) {
    for (auto p : pts)
        if (!CheckFinite(Finite(p), "EdgeCollider2D.SetPoints")) return;
    points_ = std::move(pts);
    Rebuild();
}

}  // namespace eng
