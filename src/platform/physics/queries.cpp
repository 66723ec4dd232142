// Physics2D: global settings and queries against the current world's colliders.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"

namespace eng {

using units::FromB2;
using units::kM;
using units::ToB2;

namespace {
// These settings are process-wide and survive a change of world. Step reads them each time it
// runs.
Vec2 gGravity{0, -9.81f};
int gVelocityIterations = 8;
int gPositionIterations = 3;

// Gives the world to query, or null when there is none or it is locked; queries then come back
// empty. The flush makes colliders created or changed since the last step visible to the query.
PhysicsWorld::Impl* Ready() {
    PhysicsWorld* pw = PhysicsWorld::Current();
    if (!pw) return nullptr;
    PhysicsWorld::Impl* impl = pw->impl();
    if (impl->Locked()) return nullptr;
    impl->Flush();
    return impl;
}

// Whether a query may report this fixture.
Collider2D* Accept(b2Fixture* f, std::uint32_t mask) {
    Collider2D* c = ColliderOf(f);
    if (!c || !c->gameObject()) return nullptr;
    if (f->IsSensor() && !Physics2D::queriesHitTriggers) return nullptr;
    // One bit per layer: a mask of 5 (binary 101) lets layers 0 and 2 through.
    if (!((mask >> c->gameObject()->layer()) & 1u)) return nullptr;
    return c;
}

RaycastHit2D MakeHit(Collider2D* c, Vec2 point, Vec2 normal, float fraction, float length) {
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.transform = &c->transform();
    h.point = point;
    h.normal = normal;
    h.fraction = fraction;
    // The fraction is a share of the full ray, so a hit at 0.25 on a ray of length 8 is 2 away.
    h.distance = fraction * length;
    return h;
}

struct RayHit {
    b2Fixture* f;
    b2Vec2 p, n;
    float fraction;
};
struct RayCollector : b2RayCastCallback {
    explicit RayCollector(std::vector<RayHit>& list) : hits(list) { hits.clear(); }
    std::uint32_t mask = 0;
    bool all = false;
    std::vector<RayHit>& hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        if (!Accept(f, mask)) return -1;  // ignore and go on
        hits.push_back({f, p, n, fraction});
        // Returning the fraction shortens the ray, so later reports can only be nearer, though
        // farther ones may already be in the list. Returning 1 keeps the whole ray so that no hit
        // is cut off.
        return all ? 1.0f : fraction;  // clip to the nearest so far
    }
};

struct OverlapCollector : b2QueryCallback {
    // The queries' lists keep their room from one query to the next (queries do not nest).
    explicit OverlapCollector(std::vector<b2Fixture*>& list) : found(list) { found.clear(); }
    std::vector<b2Fixture*>& found;
    bool ReportFixture(b2Fixture* f) override {
        // Only gathers candidates; the callers filter them and test the exact shapes once the
        // broad phase is done.
        found.push_back(f);
        return true;
    }
};

// Fixtures containing a point, in the order the broad phase gives them.
void PointFixtures(PhysicsWorld::Impl& w, b2Vec2 p, std::uint32_t mask, std::vector<Collider2D*>& out) {
    static std::vector<b2Fixture*> found;
    OverlapCollector q(found);
    b2AABB box;
    // The broad phase takes a box, not a point, so a tiny one is put around it. TestPoint makes
    // the real decision.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    w.b2w.QueryAABB(&q, box);
    for (auto* f : q.found) {
        Collider2D* c = Accept(f, mask);
        // A collider may be made of several fixtures; the search keeps it from being listed twice.
        if (c && f->TestPoint(p) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
}

void ShapeFixtures(PhysicsWorld::Impl& w, const b2Shape& shape, const b2Transform& xf, std::uint32_t mask,
                   std::vector<Collider2D*>& out) {
    static std::vector<b2Fixture*> found;
    OverlapCollector q(found);
    b2AABB box;
    // Uses child 0 only, so the query shape must have a single child, as a polygon and a circle
    // do.
    shape.ComputeAABB(&box, xf, 0);
    w.b2w.QueryAABB(&q, box);
    for (auto* f : q.found) {
        Collider2D* c = Accept(f, mask);
        if (!c || std::find(out.begin(), out.end(), c) != out.end()) continue;
        const b2Transform& fx = f->GetBody()->GetTransform();
        // A chain shape has one child per edge. One overlapping child is enough to report the
        // collider.
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&shape, 0, f->GetShape(), i, xf, fx)) {
                out.push_back(c);
                break;
            }
    }
}

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask, bool all) {
    std::vector<RaycastHit2D> out;
    // Distance is tested for NaN alone: an infinite one is accepted and capped at kInfinity below.
    if (!CheckFinite(Finite(origin) && Finite(direction) && !std::isnan(distance), "Physics2D.Raycast"))
        return out;
    PhysicsWorld::Impl* w = Ready();
    Vec2 dir = direction.Normalized();
    float length = std::min(distance, Physics2D::kInfinity);
    // A zero direction or a length that is not positive is a miss, not an error, and logs nothing.
    if (!w || dir == Vec2{} || !(length > 0)) return out;
    b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * length);
    if (b2DistanceSquared(p1, p2) <= 0) return out;  // Box2D asserts on a zero-length ray
    if (Physics2D::queriesStartInColliders) {
        // Box2D skips shapes that contain the origin: those are hits at distance zero.
        static std::vector<Collider2D*> inside;
        inside.clear();
        PointFixtures(*w, p1, mask, inside);
        for (auto* c : inside) {
            // There is no surface point to report, so the hit sits at the origin with its normal
            // facing back along the ray: (-1, 0) for a ray going right.
            out.push_back(MakeHit(c, origin, -dir, 0, length));
            if (!all) return out;
        }
    }
    static std::vector<RayHit> hits;
    RayCollector rc(hits);
    rc.mask = mask;
    rc.all = all;
    w->b2w.RayCast(&rc, p1, p2);
    // Box2D reports fixtures in no particular order, so the nearest has to be sorted to the front.
    std::sort(rc.hits.begin(), rc.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
    for (auto& h : rc.hits) {
        Collider2D* c = ColliderOf(h.f);
        // As the list is sorted, the first hit kept for a collider is its nearest. This also drops
        // colliders already reported for containing the origin.
        if (std::any_of(out.begin(), out.end(), [c](auto& x) { return x.collider == c; })) continue;
        // The normal is a direction of unit length, so it skips the unit conversion that the point
        // needs.
        out.push_back(MakeHit(c, FromB2(h.p), {h.n.x, h.n.y}, h.fraction, length));
        if (!all) break;
    }
    return out;
}
}  // namespace

bool Physics2D::queriesHitTriggers = true;
bool Physics2D::queriesStartInColliders = true;

Vec2 Physics2D::gravity() {
    return gGravity;
}
void Physics2D::SetGravity(Vec2 g) {
    // A refused value leaves the previous gravity in force.
    if (CheckFinite(Finite(g), "Physics2D.SetGravity")) gGravity = g;
}
int Physics2D::velocityIterations() {
    return gVelocityIterations;
}
int Physics2D::positionIterations() {
    return gPositionIterations;
}
// Values below 1 are raised to 1, so the solver makes at least one pass of each kind.
void Physics2D::SetIterations(int velocity, int position) {
    gVelocityIterations = std::max(1, velocity);
    gPositionIterations = std::max(1, position);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    auto hits = Cast(origin, direction, distance, layerMask, false);
    // A miss is a default-made RaycastHit2D, not an error.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                std::uint32_t layerMask) {
    return Cast(origin, direction, distance, layerMask, true);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    // The first in broad phase order, which says nothing about which collider is nearest or in
    // front. OverlapBox picks its result the same way.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, std::uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (!CheckFinite(Finite(point), "Physics2D.OverlapPoint")) return out;
    if (auto* w = Ready()) PointFixtures(*w, ToB2(point), layerMask, out);
    return out;
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, std::uint32_t layerMask) {
    auto all = OverlapBoxAll(center, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  std::uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (!CheckFinite(Finite(center) && Finite(size) && Finite(angle), "Physics2D.OverlapBox")) return out;
    auto* w = Ready();
    if (!w) return out;
    b2PolygonShape box;
    // Box2D wants half extents, and the sign of the size is ignored: a size of (4, -2) gives
    // halves of 2 and 1. A zero side is raised to kMinShapeHalf so that the polygon does not
    // collapse.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kMinShapeHalf) * kM,
                 std::max(std::fabs(size.y) * 0.5f, kMinShapeHalf) * kM);
    ShapeFixtures(*w, box, b2Transform(ToB2(center), b2Rot(angle * kDeg2Rad)), layerMask, out);
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask) {
    std::vector<Collider2D*> out;
    if (!CheckFinite(Finite(center) && Finite(radius), "Physics2D.OverlapCircle")) return out;
    auto* w = Ready();
    if (!w) return out;
    b2CircleShape circle;
    // As with the box, a negative radius counts by its size and a zero one gets the minimum.
    circle.m_radius = std::max(std::fabs(radius), kMinShapeHalf) * kM;
    ShapeFixtures(*w, circle, b2Transform(ToB2(center), b2Rot(0)), layerMask, out);
    return out;
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    PhysicsWorld* pw = PhysicsWorld::Current();
    if (!pw) return;
    auto* w = pw->impl();
    auto& list = w->ignored;
    // The pair is removed in either order before it is added, so repeated calls leave one entry,
    // and ignore = false is just the removal. The list belongs to the current world; without one
    // the call does nothing.
    list.erase(
        std::remove_if(
            list.begin(), list.end(),
            [&](auto& p) { return (p.first == &a && p.second == &b) || (p.first == &b && p.second == &a); }),
        list.end());
    if (ignore) list.push_back({&a, &b});
    // Contacts that already exist were made under the old rule, so both colliders are filtered
    // again.
    w->Refilter(a);
    w->Refilter(b);
}

}  // namespace eng
