// Collider outlines made safe for Box2D: clamping, hulls and triangulation.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics_internal.h"

namespace eng {

using units::kM;

namespace {
// Half the shoelace sum, positive for a counter-clockwise outline and negative for a clockwise
// one: (0,0), (1,0), (1,1) gives 0.5.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

// Compares the turn at each corner with the first turn that isn't straight. Either winding passes,
// straight corners are skipped, and an outline lying wholly on one line returns false because no
// turn ever sets the sign.
bool IsConvex(const std::vector<Vec2>& p) {
    if (p.size() < 3) return false;
    float sign = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        float cr = Vec2::Cross(b - a, c - b);
        if (cr == 0) continue;
        if (sign == 0)
            sign = cr;
        else if ((cr > 0) != (sign > 0))
            return false;
    }
    return sign != 0;
}

Shape2D Polygon(std::vector<Vec2> pts, float radius = 0) {
    Shape2D s;
    s.kind = Shape2D::Kind::Polygon;
    s.points = std::move(pts);
    s.radius = radius;
    return s;
}

Shape2D Circle(Vec2 c, float r) {
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = c;
    s.radius = std::max(r, kMinShapeHalf);
    return s;
}

Shape2D Box(Vec2 center, float hx, float hy, float radius = 0) {
    hx = std::max(hx, kMinShapeHalf);
    hy = std::max(hy, kMinShapeHalf);
    return Polygon(
        {center + Vec2{-hx, -hy}, center + Vec2{hx, -hy}, center + Vec2{hx, hy}, center + Vec2{-hx, hy}},
        radius);
}

// Needs a, b, c counter-clockwise, since inside means left of all three edges. A point on an edge
// counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b), d3 = Vec2::Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}
}  // namespace

// Appends to out and leaves what is already there; fewer than three points add nothing. An outline
// of n corners gives at most n - 2 triangles.
void Triangulate(const std::vector<Vec2>& input, std::vector<Shape2D>& out) {
    std::vector<Vec2> p = input;
    if (p.size() < 3) return;
    // Both the ear test and InTriangle below take a left turn as positive, so a clockwise outline
    // has to be turned round first.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    // Ear clipping; a self-crossing outline ends with the leftover dropped.
    std::size_t guard = p.size() * p.size() + 8;
    std::size_t i = 0;
    // Each pass either cuts a corner or moves on to the next, so an outline with no ear left would
    // circle for ever without the guard. Five points allow 33 passes.
    while (p.size() > 3 && guard-- > 0) {
        std::size_t n = p.size();
        Vec2 a = p[(i + n - 1) % n], b = p[i % n], c = p[(i + 1) % n];
        bool ear = Vec2::Cross(b - a, c - b) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            Vec2 q = p[k];
            // Compared by value, so another vertex at the same place as a corner of the ear
            // doesn't block it.
            if (q == a || q == b || q == c) continue;
            if (InTriangle(q, a, b, c)) ear = false;
        }
        if (ear) {
            out.push_back(Polygon({a, b, c}));
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
        if (i >= p.size()) i = 0;
    }
    if (p.size() == 3) out.push_back(Polygon(p));
}

// Works in Box2D lengths, hence the factor kM. The order of pts doesn't matter, because the hull
// is rebuilt from sorted points. Each false return comes before ps is touched.
bool SetPolygon(b2PolygonShape& ps, const std::vector<Vec2>& pts, float radius) {
    // Weld near points, then take the convex hull (monotone chain, collinear points dropped).
    const float weld = b2_linearSlop;
    std::vector<b2Vec2> v;
    for (auto p : pts) {
        b2Vec2 q(p.x * kM, p.y * kM);
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
        bool unique = true;
        // Compared only with points already kept: of three in a row spaced 0.8 weld apart, the
        // middle one goes and the third stays, being 1.6 from the first.
        for (auto& u : v)
            if (b2DistanceSquared(u, q) < weld * weld) unique = false;
        if (unique) v.push_back(q);
    }
    if (v.size() < 3) return false;
    // The chain needs this order: by x, then y, so that the first and last points are certain hull
    // corners.
    std::sort(v.begin(), v.end(), [](b2Vec2 a, b2Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<b2Vec2> h(2 * v.size());
    std::size_t k = 0;
    auto cross = [](b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); };
    const float eps = 1e-7f;
    // Lower chain, left to right. A point is popped when the turn through it isn't clearly to the
    // left, which makes the hull counter-clockwise.
    for (std::size_t i = 0; i < v.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], v[i]) <= eps) --k;
        h[k++] = v[i];
    }
    // Upper chain, back from the last but one point, as the last is already in h. The bound t
    // stops the popping from eating into the finished lower chain.
    for (std::size_t i = v.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], v[i]) <= eps) --k;
        h[k++] = v[i];
    }
    if (k > 0) --k;  // the last point repeats the first
    // A hull with too many corners is refused, not simplified.
    if (k < 3 || k > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    float area = 0;
    for (std::size_t i = 0; i < k; ++i) area += b2Cross(h[i], h[(i + 1) % k]);
    if (area * 0.5f < 1e-6f) return false;
    ps.Set(h.data(), static_cast<int32>(k));
    ps.m_radius = b2_polygonRadius + std::max(0.0f, radius) * kM;
    return true;
}

// Shapes come out in the collider's scaled local space. The sign of scale mirrors offsets and
// points, while sizes use its absolute value. A collider of no listed type adds nothing.
void MakeShapes(const Collider2D& c, Vec2 scale, std::vector<Shape2D>& out) {
    // A zero scale keeps a sliver of the shape: Box2D refuses empty ones.
    auto keep = [](float v) { return std::fabs(v) < 1e-2f ? (v < 0 ? -1e-2f : 1e-2f) : v; };
    // The sign survives the clamp: -0.001 becomes -0.01 and 0 becomes 0.01.
    scale = {keep(scale.x), keep(scale.y)};
    Vec2 sc{std::fabs(scale.x), std::fabs(scale.y)};
    Vec2 off{c.offset().x * scale.x, c.offset().y * scale.y};
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        out.push_back(Box(off, std::fabs(box->size().x) * sc.x * 0.5f, std::fabs(box->size().y) * sc.y * 0.5f,
                          box->edgeRadius * std::max(sc.x, sc.y)));
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        out.push_back(Circle(off, std::fabs(circle->radius()) * std::max(sc.x, sc.y)));
    } else if (auto* cap = dynamic_cast<const CapsuleCollider2D*>(&c)) {
        float w = std::fabs(cap->size().x) * sc.x, h = std::fabs(cap->size().y) * sc.y;
        // Along the capsule: the long axis; across: the diameter.
        float along = cap->horizontal ? w : h, across = cap->horizontal ? h : w;
        float r = std::max(across * 0.5f, kMinShapeHalf);
        // What remains between the two end circles. An upright 2 by 6 capsule at scale 1 has r = 1
        // and straight = 4: a 2 by 4 box with circles centred 2 above and 2 below its middle.
        float straight = along - 2 * r;
        // Also taken when the capsule is wider across than along, where straight is negative; r is
        // then the larger radius.
        if (straight <= 2 * kMinShapeHalf) {
            out.push_back(Circle(off, std::max(r, along * 0.5f)));
        } else {
            Vec2 axis = cap->horizontal ? Vec2{1, 0} : Vec2{0, 1};
            float hx = cap->horizontal ? straight * 0.5f : r, hy = cap->horizontal ? r : straight * 0.5f;
            out.push_back(Box(off, hx, hy));
            out.push_back(Circle(off + axis * (straight * 0.5f), r));
            out.push_back(Circle(off - axis * (straight * 0.5f), r));
            // Half of each end circle lies inside the box; counted at half density, the
            // capsule weighs its true area.
            out[out.size() - 1].densityScale = out[out.size() - 2].densityScale = 0.5f;
        }
    } else if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&c)) {
        std::vector<Vec2> pts;
        for (auto p : poly->points()) pts.push_back(off + Vec2{p.x * scale.x, p.y * scale.y});
        // A mirroring scale reverses the winding, which is harmless here: IsConvex accepts both
        // and Triangulate reorders its copy.
        if (pts.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && IsConvex(pts))
            out.push_back(Polygon(pts));
        else
            Triangulate(pts, out);
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&c)) {
        Shape2D s;
        s.kind = Shape2D::Kind::Chain;
        // Divided by kM because these points are still in world units. Box2D's chain shape asserts
        // on neighbours closer than its slop, so each point is measured against the last one kept.
        const float minGap = 2 * b2_linearSlop / kM;
        for (auto p : edge->points()) {
            Vec2 q = off + Vec2{p.x * scale.x, p.y * scale.y};
            if (s.points.empty() || Vec2::Distance(q, s.points.back()) > minGap) s.points.push_back(q);
        }
        if (s.points.size() >= 2) out.push_back(std::move(s));
    }
}

}  // namespace eng
