/*
 * Turns filled shapes into coloured triangles in device pixels, or into shape descriptions where
 * the device can draw those itself. Outlines are built in local space in a shared scratch list,
 * mapped through the affine map and appended to one vertex and index list. A queued shape records
 * how long those lists were when it was added, and Flush uses these marks to send triangles and
 * shapes in the order they were built, then empties everything. Curves take their segment count
 * from their size in pixels, and colour changes are mostly split into bands of one colour.
 */
#include "platform/render/mesh_builder.h"

#include <cmath>

namespace eng {

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    // A map that flattens the plane has no inverse, so the identity is returned instead. The limit
    // is on the determinant: an even scale of 0.000001 is about where it starts.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is the old one taken through the inverted axes and negated, so that the old
    // offset maps back to the origin.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::Trs(Vec2 t, float degrees, Vec2 s) {
    float cs = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
    // The first pair is where the x axis lands, the second where y lands. With 90 degrees and
    // scale (2, 1), the point (1, 0) goes to (0, 2).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

float Affine2::UniformScale() const {
    return 0.5f * (std::sqrt(a * a + b * b) + std::sqrt(c * c + d * d));
}

int MeshBuilder::SegmentsFor(float pixelRadius) {
    // Growing with the square root keeps the gap between a chord and the true arc near 0.3 pixels:
    // radius 25 gives 20 segments. From radius 256 the cap of 64 holds, and up to radius 4 the
    // floor of 8 does.
    int n = static_cast<int>(std::ceil(std::sqrt(std::max(pixelRadius, 0.0f)) * 4.0f));
    return std::clamp(n, 8, 64);
}

void MeshBuilder::Polygon(const Affine2& m, const Vec2* points, int count, Color color) {
    if (count < 3) return;
    // A triangle gains nothing from slabs. Slabs adds no vertices when it refuses, so the fan
    // below starts clean.
    if (count > 3 && Slabs(m, points, count, color)) return;
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < count; ++i) AddVertex(m.Apply(points[i]), color);
    // Each triangle joins point 0 to the next edge, so count points make count - 2 triangles.
    for (int i = 1; i + 1 < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

bool MeshBuilder::Slabs(const Affine2& m, const Vec2* points, int count, Color color) {
    // A large convex polygon as horizontal slabs, two triangles each: a rasteriser that scans the
    // box of every triangle scans the polygon's box about twice, where the triangles of a fan
    // from one corner would have it scan their overlapping boxes many times over.
    constexpr float kLeastArea = 48 * 48;
    slab_.resize(static_cast<std::size_t>(count));  // points may be in scratch_
    for (int i = 0; i < count; ++i) slab_[static_cast<std::size_t>(i)] = m.Apply(points[i]);
    const std::vector<Vec2>& p = slab_;
    const auto n = static_cast<std::size_t>(count);
    std::size_t top = 0, bottom = 0;
    Vec2 lo = p[0], hi = p[0];
    float turn = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i].y < p[top].y) top = i;
        if (p[i].y > p[bottom].y) bottom = i;
        lo = {std::min(lo.x, p[i].x), std::min(lo.y, p[i].y)};
        hi = {std::max(hi.x, p[i].x), std::max(hi.y, p[i].y)};
        // Convex: every corner turns the same way.
        const float c = Vec2::Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        if (c * turn < 0) return false;
        // Corners on a straight run give zero and must not replace the remembered turn, or a later
        // corner the other way would go unnoticed.
        if (c != 0) turn = c;
    }
    // An infinite corner makes this sum infinite or NaN and is refused before the walk below
    // divides by edge heights. The area is that of the surrounding box: 40 by 50 pixels is 2000,
    // under 2304, and stays a fan.
    if (!std::isfinite(lo.x + lo.y + hi.x + hi.y) || (hi.x - lo.x) * (hi.y - lo.y) < kLeastArea) return false;
    // The two chains from the top corner to the bottom one, each going down.
    auto x_at = [&](std::size_t a, std::size_t b, float y) {
        const float dy = p[b].y - p[a].y;
        // A level edge has no height to divide by, so its far end is taken.
        return dy > 0 ? p[a].x + (p[b].x - p[a].x) * ((y - p[a].y) / dy) : p[b].x;
    };
    std::size_t a = top, b = top;  // the current corner of each chain (forwards, backwards)
    auto next = [n](std::size_t i) { return (i + 1) % n; };
    // Adding n first keeps the unsigned index from wrapping below zero.
    auto prev = [n](std::size_t i) { return (i + n - 1) % n; };
    // Skip flat edges at the top.
    while (a != bottom && p[next(a)].y <= p[a].y) a = next(a);
    while (b != bottom && p[prev(b)].y <= p[b].y) b = prev(b);
    // With a flat top these are the two ends of that edge; with a pointed top both lie on the same
    // corner and the first slab is really one triangle.
    int last = AddVertex(p[a], color), lastB = AddVertex(p[b], color);
    float y = p[top].y;
    // Each pass cuts at the nearer of the two chains' next corners. With corners (50, 0), (100,
    // 60), (50, 100) and (0, 40) the cuts fall at y = 40, 60 and 100; at the first, the right side
    // is 50 + 50 * 40 / 60 = 83.3. The chain that set the cut then steps on, so the walk ends.
    while (a != bottom || b != bottom) {
        // A chain already at the bottom answers hi.y, so it never cuts before the other one.
        const float ya = a != bottom ? p[next(a)].y : hi.y, yb = b != bottom ? p[prev(b)].y : hi.y;
        const float y1 = std::min(ya, yb);
        const float xa = a != bottom ? x_at(a, next(a), y1) : p[bottom].x;
        const float xb = b != bottom ? x_at(b, prev(b), y1) : p[bottom].x;
        // A flat bottom edge gives a step of no height: nothing is drawn, but the chain must still
        // move on below.
        if (y1 > y) {
            const int va = AddVertex({xa, y1}, color), vb = AddVertex({xb, y1}, color);
            indices.insert(indices.end(), {last, lastB, vb, last, vb, va});
            last = va;
            lastB = vb;
            y = y1;
        }
        // Both chains step when their corners are level, which avoids an empty slab in the next
        // pass.
        if (a != bottom && p[next(a)].y <= y1) a = next(a);
        if (b != bottom && p[prev(b)].y <= y1) b = prev(b);
    }
    return true;
}

void MeshBuilder::Rect(const Affine2& m, Vec2 min, Vec2 max, Color color) {
    GradientRect(m, min, max, color, color, color, color);
}

// Colour changes are drawn as bands of one colour each, about kBandPixels apart: the software
// rasteriser fills a uniform opaque shape far faster than it blends per-pixel colours (a band
// along the axes even becomes a plain box fill), and bands this thin cannot be told from a
// smooth gradient.
constexpr float kBandPixels = 6;

// Chooses among three ways: one colour goes out as a single quad, a change only from bottom to top
// as bands, and a change from side to side as two triangles with a colour at each corner.
void MeshBuilder::GradientRect(const Affine2& m, Vec2 min, Vec2 max, Color bl, Color br, Color tr, Color tl) {
    if (bl == br && br == tr && tr == tl) {
        Quad(m.Apply(min), m.Apply({max.x, min.y}), m.Apply(max), m.Apply({min.x, max.y}), bl);
        return;
    }
    if (!(bl == br && tl == tr)) {
        int i0 = AddVertex(m.Apply(min), bl);
        int i1 = AddVertex(m.Apply({max.x, min.y}), br);
        int i2 = AddVertex(m.Apply(max), tr);
        int i3 = AddVertex(m.Apply({min.x, max.y}), tl);
        indices.insert(indices.end(), {i0, i1, i2, i0, i2, i3});
        return;
    }
    float pixels = (m.Apply({min.x, max.y}) - m.Apply(min)).Length();
    // A height of 100 pixels gives 16 bands of 6.25 pixels. At least one band keeps the divisions
    // below valid, and past 960 pixels the limit of 160 makes the bands thicker instead of more
    // numerous.
    int bands = std::clamp(static_cast<int>(pixels / kBandPixels), 1, 160);
    for (int b = 0; b < bands; ++b) {
        float t0 = static_cast<float>(b) / static_cast<float>(bands),
              t1 = static_cast<float>(b + 1) / static_cast<float>(bands);
        // Each band takes the colour at its middle: with 16 bands the first is at t = 1/32, so the
        // pure end colours are approached but not reached.
        Color c = Color::Lerp(bl, tl, (t0 + t1) * 0.5f);
        float y0 = math::Lerp(min.y, max.y, t0), y1 = math::Lerp(min.y, max.y, t1);
        Quad(m.Apply({min.x, y0}), m.Apply({max.x, y0}), m.Apply({max.x, y1}), m.Apply({min.x, y1}), c);
    }
}

// Only the uv coordinates are stored here. The texture itself is given to Flush and goes with
// every triangle run of that batch, so rectangles with different textures need separate flushes.
void MeshBuilder::TexturedRect(const Affine2& m, Vec2 min, Vec2 max, Color tint, Vec2 uvMin, Vec2 uvMax) {
    // Texture rows go down while local y goes up.
    int i0 = AddVertex(m.Apply(min), tint, {uvMin.x, uvMax.y});
    int i1 = AddVertex(m.Apply({max.x, min.y}), tint, {uvMax.x, uvMax.y});
    int i2 = AddVertex(m.Apply(max), tint, {uvMax.x, uvMin.y});
    int i3 = AddVertex(m.Apply({min.x, max.y}), tint, {uvMin.x, uvMin.y});
    indices.insert(indices.end(), {i0, i1, i2, i0, i2, i3});
}

void MeshBuilder::Arc(const Affine2& m, Vec2 center, float radius, float fromDeg, float toDeg, int segments,
                      std::vector<Vec2>& out) const {
    (void)m;
    // Adds segments + 1 points, both ends included, after whatever out already holds. The segment
    // count must be above zero, as it divides; toDeg may be less than fromDeg to run clockwise.
    for (int i = 0; i <= segments; ++i) {
        float t =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments)) * kDeg2Rad;
        out.push_back({center.x + radius * std::cos(t), center.y + radius * std::sin(t)});
    }
}

void MeshBuilder::RoundedRect(const Affine2& m, Vec2 min, Vec2 max, float radius, Color color) {
    // Capping at half the shorter side keeps the corners from overlapping: a 100 by 20 box with
    // radius 30 gets radius 10 and half-round ends.
    float r = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
    if (r <= 0) return Rect(m, min, max, color);
    // Each corner takes a quarter of a full circle's segments: a radius of 25 pixels gives 20 / 4
    // = 5, so 6 points per corner. The polygon's own edges join the four arcs.
    int seg = std::max(2, SegmentsFor(r * m.UniformScale()) / 4);
    scratch_.clear();
    Arc(m, {max.x - r, min.y + r}, r, -90, 0, seg, scratch_);
    Arc(m, {max.x - r, max.y - r}, r, 0, 90, seg, scratch_);
    Arc(m, {min.x + r, max.y - r}, r, 90, 180, seg, scratch_);
    Arc(m, {min.x + r, min.y + r}, r, 180, 270, seg, scratch_);
    Polygon(m, scratch_.data(), static_cast<int>(scratch_.size()), color);
}

void MeshBuilder::Circle(const Affine2& m, Vec2 center, float radius, Color color) {
    int seg = SegmentsFor(radius * m.UniformScale());
    scratch_.clear();
    // The arc stops one step short of the full turn because the polygon closes itself. With 8
    // segments the points run from 0 to 315 degrees, and none is doubled.
    Arc(m, center, radius, 0, 360.0f * static_cast<float>(seg - 1) / static_cast<float>(seg), seg - 1,
        scratch_);
    Polygon(m, scratch_.data(), static_cast<int>(scratch_.size()), color);
}

void MeshBuilder::Pie(const Affine2& m, Vec2 center, float radius, float fraction, Color color) {
    fraction = math::Clamp01(fraction);
    if (fraction <= 0) return;
    if (fraction >= 1) return Circle(m, center, radius, color);
    int seg =
        std::max(2, static_cast<int>(static_cast<float>(SegmentsFor(radius * m.UniformScale())) * fraction));
    scratch_.clear();
    // The centre comes first so that the fan spreads from it. Past half a turn the outline is no
    // longer convex there: Slabs refuses it, and a fan from the centre still fills it correctly.
    scratch_.push_back(center);
    Arc(m, center, radius, 90, 90 - 360 * fraction, seg, scratch_);
    Polygon(m, scratch_.data(), static_cast<int>(scratch_.size()), color);
}

void MeshBuilder::Capsule(const Affine2& m, Vec2 a, Vec2 b, float radius, Color color) {
    Vec2 d = b - a;
    // With both centres in one place there is no direction to measure; angle 0 then makes the two
    // half circles a full one.
    float angle = (d.SqrLength() > 1e-12f ? std::atan2(d.y, d.x) : 0.0f) * kRad2Deg;
    int seg = std::max(3, SegmentsFor(radius * m.UniformScale()) / 2);
    scratch_.clear();
    // The arcs run the same way round, from one side of b over its end and then round a, so the
    // polygon's edges between them form the straight sides.
    Arc(m, b, radius, angle - 90, angle + 90, seg, scratch_);
    Arc(m, a, radius, angle + 90, angle + 270, seg, scratch_);
    Polygon(m, scratch_.data(), static_cast<int>(scratch_.size()), color);
}

void MeshBuilder::Strip(const Affine2& m, const Vec2* p, const float* w, const Color* col, int n,
                        bool roundCaps) {
    if (n < 2) return;
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < n; ++i) {
        Vec2 dirIn = i > 0 ? (p[i] - p[i - 1]).Normalized() : Vec2{};
        Vec2 dirOut = i + 1 < n ? (p[i + 1] - p[i]).Normalized() : Vec2{};
        Vec2 dir = (dirIn + dirOut).Normalized();
        // The two directions cancel when the line turns straight back on itself, and a missing or
        // repeated neighbour gives none. The outgoing direction is then preferred, else the
        // incoming one.
        if (dir.SqrLength() == 0) dir = dirOut.SqrLength() > 0 ? dirOut : dirIn;
        Vec2 normal{-dir.y, dir.x};
        // Mitre: widen the joint so that both segments keep their width, within a limit.
        float cosHalf =
            dirIn.SqrLength() > 0 && dirOut.SqrLength() > 0 ? Vec2::Dot(normal, Vec2{-dirIn.y, dirIn.x}) : 1;
        // At a square corner cosHalf is 0.707, so a width of 10 reaches 7.07 to each side instead
        // of 5. The floor of 0.35 stops sharp corners from growing beyond about 2.86 times the
        // half width.
        float half = 0.5f * w[i] / std::max(cosHalf, 0.35f);
        AddVertex(m.Apply(p[i] + normal * half), col[i]);
        AddVertex(m.Apply(p[i] - normal * half), col[i]);
    }
    for (int i = 0; i + 1 < n; ++i) {
        // Point i owns two vertices, one on each side of the line, and neighbouring segments share
        // them.
        int a = base + 2 * i;
        if (col[i] == col[i + 1]) {
            indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
            continue;
        }
        // A colour change along the segment: uniform bands (see kBandPixels).
        Vec2 l0 = vertices[static_cast<std::size_t>(a)].position,
             r0 = vertices[static_cast<std::size_t>(a + 1)].position;
        // The corners are copies, not references: Quad may append to vertices and move its storage
        // while the bands are being made.
        Vec2 l1 = vertices[static_cast<std::size_t>(a + 2)].position,
             r1 = vertices[static_cast<std::size_t>(a + 3)].position;
        // The longer side decides, since at a mitred joint the two sides of a segment differ in
        // length.
        float pixels = std::max((l1 - l0).Length(), (r1 - r0).Length());
        int bands = std::clamp(static_cast<int>(pixels / kBandPixels), 1, 160);
        for (int b = 0; b < bands; ++b) {
            float t0 = static_cast<float>(b) / static_cast<float>(bands),
                  t1 = static_cast<float>(b + 1) / static_cast<float>(bands);
            Color c = Color::Lerp(col[i], col[i + 1], (t0 + t1) * 0.5f);
            Quad(Vec2::Lerp(l0, l1, t0), Vec2::Lerp(r0, r1, t0), Vec2::Lerp(r0, r1, t1),
                 Vec2::Lerp(l0, l1, t1), c);
        }
    }
    if (roundCaps) {
        // Whole circles are used, so half of each lies over the strip and the other half forms the
        // round end.
        Circle(m, p[0], 0.5f * w[0], col[0]);
        Circle(m, p[n - 1], 0.5f * w[n - 1], col[n - 1]);
    }
}

bool MeshBuilder::AxisBox(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color, ShapeDesc& out) {
    auto same = [](float a, float b) { return std::fabs(a - b) <= 1e-3f; };
    // The first edge may run along x or along y, since a quarter turn of the map swaps them. The
    // tolerance of 0.001 pixels absorbs rounding in the mapped corners.
    bool alongX = same(p0.y, p1.y) && same(p2.y, p3.y) && same(p1.x, p2.x) && same(p3.x, p0.x);
    bool alongY = same(p0.x, p1.x) && same(p2.x, p3.x) && same(p1.y, p2.y) && same(p3.y, p0.y);
    if (!alongX && !alongY) return false;
    // Whole pixels, so that neighbouring bands meet without a gap or an overlap.
    auto px = [](float v) { return std::floor(v + 0.5f); };
    // Opposite corners are enough, in either order. Edges at 10.4 and 20.5 become 10 and 21:
    // centre 15.5, size 11.
    float x0 = px(std::min(p0.x, p2.x)), x1 = px(std::max(p0.x, p2.x));
    float y0 = px(std::min(p0.y, p2.y)), y1 = px(std::max(p0.y, p2.y));
    out = ShapeDesc{};
    out.center = {0.5f * (x0 + x1), 0.5f * (y0 + y1)};
    out.size = {std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    out.fill = color;
    return true;
}

void MeshBuilder::Quad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color) {
    ShapeDesc box;
    if (AxisBox(p0, p1, p2, p3, color, box)) {
        // A box that rounds to no width or height is dropped, not drawn as triangles; neighbours
        // sharing its edges round to the same pixel and still meet.
        if (box.size.x > 0 && box.size.y > 0) AddShape(box);
        return;
    }
    int i0 = AddVertex(p0, color), i1 = AddVertex(p1, color), i2 = AddVertex(p2, color),
        i3 = AddVertex(p3, color);
    indices.insert(indices.end(), {i0, i1, i2, i0, i2, i3});
}

namespace {
// Pixels per local unit when m only scales evenly, turns, mirrors and moves; 0 otherwise.
float EvenScale(const Affine2& m) {
    Vec2 x{m.a, m.b}, y{m.c, m.d};
    float lx = x.Length(), ly = y.Length();
    // The lengths may differ by a thousandth and the axes must be square to each other within the
    // same margin. Scales of 2 and 2 give 2, while 2 and 2.1 give 0 and send the caller to
    // triangles.
    if (lx <= 0 || std::fabs(lx - ly) > 1e-3f * lx || std::fabs(Vec2::Dot(x, y)) > 1e-3f * lx * ly) return 0;
    return lx;
}
}  // namespace

bool MeshBuilder::RoundedRectShape(const Affine2& m, Vec2 min, Vec2 max, float radius, Color color,
                                   Outline outline, ShapeDesc& d) {
    float s = EvenScale(m);
    if (s <= 0 || max.x <= min.x || max.y <= min.y) return false;
    d = ShapeDesc{};
    d.kind = ShapeKind::RoundedRect;
    d.center = m.Apply((min + max) * 0.5f);
    d.size = (max - min) * s;
    d.cornerRadius = std::max(radius, 0.0f) * s;
    // The angle of the mapped x axis is enough even when the map mirrors, because the shape is the
    // same on both sides of its axes.
    d.degrees = std::atan2(m.b, m.a) * kRad2Deg;
    d.fill = color;
    d.outline = outline.width * s;
    d.outlineColor = outline.color;
    return true;
}

void MeshBuilder::CachedRoundedRect(const Affine2& m, Vec2 min, Vec2 max, float radius, Color color,
                                    Outline outline) {
    if (max.x <= min.x || max.y <= min.y) return;
    ShapeDesc d;
    if (RoundedRectShape(m, min, max, radius, color, outline, d)) {
        AddShape(d);
        return;
    }
    float w = outline.width;
    // Without an even scale the outline is a full-size shape with the smaller fill laid over it.
    // The fill is left out when the outline uses up the box: a width of 10 with an outline of 5
    // leaves nothing.
    if (w > 0) RoundedRect(m, min, max, radius, outline.color);
    if (w <= 0 || (max.x - min.x > 2 * w && max.y - min.y > 2 * w))
        RoundedRect(m, min + Vec2{w, w}, max - Vec2{w, w}, std::max(0.0f, radius - w), color);
}

void MeshBuilder::CachedCircle(const Affine2& m, Vec2 center, float radius, Color color, Outline outline) {
    if (radius <= 0) return;
    float s = EvenScale(m);
    if (s <= 0) {
        if (outline.width > 0) Circle(m, center, radius, outline.color);
        if (radius > outline.width) Circle(m, center, radius - std::max(outline.width, 0.0f), color);
        return;
    }
    ShapeDesc d;
    d.kind = ShapeKind::Circle;
    d.center = m.Apply(center);
    // The size is the full diameter in pixels, not the radius.
    d.size = Vec2{2, 2} * (radius * s);
    d.fill = color;
    d.outline = outline.width * s;
    d.outlineColor = outline.color;
    AddShape(d);
}

void MeshBuilder::CachedCapsule(const Affine2& m, Vec2 a, Vec2 b, float radius, Color color,
                                Outline outline) {
    if (radius <= 0) return;
    float s = EvenScale(m);
    if (s <= 0) {
        if (outline.width > 0) Capsule(m, a, b, radius, outline.color);
        if (radius > outline.width) Capsule(m, a, b, radius - std::max(outline.width, 0.0f), color);
        return;
    }
    // Mapped as a vector, without the translation, since only its length and direction matter.
    Vec2 axis = m.ApplyVector(b - a);
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = m.Apply((a + b) * 0.5f);
    // The length includes both round ends: centres 30 apart with radius 5 at scale 2 give 60 + 20
    // = 80 by 20 pixels.
    d.size = {axis.Length() + 2 * radius * s, 2 * radius * s};
    d.degrees = axis.SqrLength() > 1e-12f ? std::atan2(axis.y, axis.x) * kRad2Deg : 0.0f;
    d.fill = color;
    d.outline = outline.width * s;
    d.outlineColor = outline.color;
    AddShape(d);
}

void MeshBuilder::ShapeTriangles(const ShapeDesc& d) {
    // The shape is already in pixels, so the map only turns and moves it.
    Affine2 m = Affine2::Trs(d.center, d.degrees, {1, 1});
    Vec2 half = d.size * 0.5f;
    auto one = [&](float inset, Color c) {
        Vec2 h = half - Vec2{inset, inset};
        if (h.x <= 0 || h.y <= 0) return;
        switch (d.kind) {
            case ShapeKind::Rect: {
                Vec2 box[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
                // Polygon is used because Rect would pass through Quad, which turns a box along
                // the axes back into a queued shape.
                Polygon(m, box, 4, c);
                break;
            }
            case ShapeKind::RoundedRect:
                RoundedRect(m, -h, h, std::max(0.0f, d.cornerRadius - inset), c);
                break;
            case ShapeKind::Circle:
                Circle(m, {}, h.x, c);
                break;
            case ShapeKind::Capsule: {
                float r = std::min(h.x, h.y);
                // The capsule lies along its longer side: a size of 80 by 20 gives a radius of 10
                // and centres 30 to either side of the middle.
                Vec2 end = h.x >= h.y ? Vec2{h.x - r, 0} : Vec2{0, h.y - r};
                Capsule(m, -end, end, r, c);
                break;
            }
        }
    };
    // The outline colour fills the whole shape first; the inset fill then covers all but the rim.
    if (d.outline > 0) one(0, d.outlineColor);
    one(std::max(d.outline, 0.0f), d.fill);
}

void MeshBuilder::Send(RenderDevice& device, std::size_t v0, std::size_t v1, std::size_t i0, std::size_t i1,
                       const Texture2D* texture) {
    // Two shapes in a row have no triangles between them, so there is nothing to send.
    if (i1 <= i0) return;
    const int* idx = indices.data() + i0;
    if (v0 > 0) {
        // Indices count from the first vertex of the whole batch: make them count from v0.
        rebased_.assign(indices.begin() + static_cast<std::ptrdiff_t>(i0),
                        indices.begin() + static_cast<std::ptrdiff_t>(i1));
        // In a run that starts at vertex 8, index 9 becomes 1, matching the vertex pointer moved
        // on by v0 below.
        for (int& i : rebased_) i -= static_cast<int>(v0);
        idx = rebased_.data();
    }
    device.DrawTriangles(vertices.data() + v0, static_cast<int>(v1 - v0), idx, static_cast<int>(i1 - i0),
                         texture);
}

void MeshBuilder::Flush(RenderDevice& device, const Texture2D* texture) {
    std::size_t v0 = 0, i0 = 0;
    // Each shape is preceded by the triangles built since the last one, which keeps later drawing
    // on top.
    for (const auto& p : shapes_) {
        Send(device, v0, p.vertexEnd, i0, p.indexEnd, texture);
        device.DrawShape(p.shape);
        v0 = p.vertexEnd;
        i0 = p.indexEnd;
    }
    // The triangles after the last shape, or the whole batch when no shape was queued.
    Send(device, v0, vertices.size(), i0, indices.size(), texture);
    Clear();
}

}  // namespace eng
