#include "platform/render/mesh_builder.h"

#include <cmath>

namespace eng {

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::Trs(Vec2 t, float degrees, Vec2 s) {
    float cs = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

float Affine2::UniformScale() const {
    return 0.5f * (std::sqrt(a * a + b * b) + std::sqrt(c * c + d * d));
}

int MeshBuilder::SegmentsFor(float pixelRadius) {
    int n = static_cast<int>(std::ceil(std::sqrt(std::max(pixelRadius, 0.0f)) * 4.0f));
    return std::clamp(n, 8, 64);
}

void MeshBuilder::Polygon(const Affine2& m, const Vec2* points, int count, Color color) {
    if (count < 3) return;
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < count; ++i) AddVertex(m.Apply(points[i]), color);
    for (int i = 1; i + 1 < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

void MeshBuilder::Rect(const Affine2& m, Vec2 min, Vec2 max, Color color) {
    GradientRect(m, min, max, color, color, color, color);
}

// Colour changes are drawn as bands of one colour each, about kBandPixels apart: the software
// rasteriser fills a uniform opaque triangle far faster than it blends per-pixel colours, and
// bands this thin cannot be told from a smooth gradient.
constexpr float kBandPixels = 6;

void MeshBuilder::GradientRect(const Affine2& m, Vec2 min, Vec2 max, Color bl, Color br, Color tr, Color tl) {
    bool vertical = bl == br && tl == tr;
    if (bl == tl && br == tr && bl == br) vertical = false;
    if (!vertical) {
        int i0 = AddVertex(m.Apply(min), bl);
        int i1 = AddVertex(m.Apply({max.x, min.y}), br);
        int i2 = AddVertex(m.Apply(max), tr);
        int i3 = AddVertex(m.Apply({min.x, max.y}), tl);
        indices.insert(indices.end(), {i0, i1, i2, i0, i2, i3});
        return;
    }
    float pixels = (m.Apply({min.x, max.y}) - m.Apply(min)).Length();
    int bands = std::clamp(static_cast<int>(pixels / kBandPixels), 1, 160);
    for (int b = 0; b < bands; ++b) {
        float t0 = static_cast<float>(b) / static_cast<float>(bands),
              t1 = static_cast<float>(b + 1) / static_cast<float>(bands);
        Color c = Color::Lerp(bl, tl, (t0 + t1) * 0.5f);
        float y0 = math::Lerp(min.y, max.y, t0), y1 = math::Lerp(min.y, max.y, t1);
        int i0 = AddVertex(m.Apply({min.x, y0}), c);
        int i1 = AddVertex(m.Apply({max.x, y0}), c);
        int i2 = AddVertex(m.Apply({max.x, y1}), c);
        int i3 = AddVertex(m.Apply({min.x, y1}), c);
        indices.insert(indices.end(), {i0, i1, i2, i0, i2, i3});
    }
}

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
    for (int i = 0; i <= segments; ++i) {
        float t =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments)) * kDeg2Rad;
        out.push_back({center.x + radius * std::cos(t), center.y + radius * std::sin(t)});
    }
}

void MeshBuilder::RoundedRect(const Affine2& m, Vec2 min, Vec2 max, float radius, Color color) {
    float r = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
    if (r <= 0) return Rect(m, min, max, color);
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
    scratch_.push_back(center);
    Arc(m, center, radius, 90, 90 - 360 * fraction, seg, scratch_);
    Polygon(m, scratch_.data(), static_cast<int>(scratch_.size()), color);
}

void MeshBuilder::Capsule(const Affine2& m, Vec2 a, Vec2 b, float radius, Color color) {
    Vec2 d = b - a;
    float angle = (d.SqrLength() > 1e-12f ? std::atan2(d.y, d.x) : 0.0f) * kRad2Deg;
    int seg = std::max(3, SegmentsFor(radius * m.UniformScale()) / 2);
    scratch_.clear();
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
        if (dir.SqrLength() == 0) dir = dirOut.SqrLength() > 0 ? dirOut : dirIn;
        Vec2 normal{-dir.y, dir.x};
        // Mitre: widen the joint so that both segments keep their width, within a limit.
        float cosHalf =
            dirIn.SqrLength() > 0 && dirOut.SqrLength() > 0 ? Vec2::Dot(normal, Vec2{-dirIn.y, dirIn.x}) : 1;
        float half = 0.5f * w[i] / std::max(cosHalf, 0.35f);
        AddVertex(m.Apply(p[i] + normal * half), col[i]);
        AddVertex(m.Apply(p[i] - normal * half), col[i]);
    }
    for (int i = 0; i + 1 < n; ++i) {
        int a = base + 2 * i;
        if (col[i] == col[i + 1]) {
            indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
            continue;
        }
        // A colour change along the segment: uniform bands (see kBandPixels).
        Vec2 l0 = vertices[static_cast<std::size_t>(a)].position,
             r0 = vertices[static_cast<std::size_t>(a + 1)].position;
        Vec2 l1 = vertices[static_cast<std::size_t>(a + 2)].position,
             r1 = vertices[static_cast<std::size_t>(a + 3)].position;
        float pixels = std::max((l1 - l0).Length(), (r1 - r0).Length());
        int bands = std::clamp(static_cast<int>(pixels / kBandPixels), 1, 160);
        for (int b = 0; b < bands; ++b) {
            float t0 = static_cast<float>(b) / static_cast<float>(bands),
                  t1 = static_cast<float>(b + 1) / static_cast<float>(bands);
            Color c = Color::Lerp(col[i], col[i + 1], (t0 + t1) * 0.5f);
            int q0 = AddVertex(Vec2::Lerp(l0, l1, t0), c), q1 = AddVertex(Vec2::Lerp(r0, r1, t0), c);
            int q2 = AddVertex(Vec2::Lerp(l0, l1, t1), c), q3 = AddVertex(Vec2::Lerp(r0, r1, t1), c);
            indices.insert(indices.end(), {q0, q1, q3, q0, q3, q2});
        }
    }
    if (roundCaps) {
        Circle(m, p[0], 0.5f * w[0], col[0]);
        Circle(m, p[n - 1], 0.5f * w[n - 1], col[n - 1]);
    }
}

void MeshBuilder::Flush(RenderDevice& device, const Texture2D* texture) {
    if (!indices.empty())
        device.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                             static_cast<int>(indices.size()), texture);
    Clear();
}

}  // namespace eng
