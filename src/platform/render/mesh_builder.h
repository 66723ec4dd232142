// Procedural geometry: convex shapes, rounded rectangles, capsules and line strips, built as
// triangles in device pixels through an affine map, then handed to a RenderDevice in batches.
// A MeshBuilder is a scratch buffer owned by whoever draws; reuse one to avoid allocations.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace eng {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const;
    // Scale, then rotate by degrees counter-clockwise, then translate.
    static Affine2 Trs(Vec2 translation, float degrees, Vec2 scale);
    static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Mean length of the mapped unit axes: pixels per local unit.
    float UniformScale() const;
    // True when the map mirrors (its determinant is negative).
    bool Mirrors() const { return a * d - b * c < 0; }
};

class MeshBuilder {
  public:
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }

    // Convex polygon in local space (a fan), all of one colour.
    void Polygon(const Affine2& m, const Vec2* points, int count, Color color);
    void Rect(const Affine2& m, Vec2 min, Vec2 max, Color color);
    // Four corner colours: bottom left, bottom right, top right, top left.
    void GradientRect(const Affine2& m, Vec2 min, Vec2 max, Color bl, Color br, Color tr, Color tl);
    // A textured rectangle (uv 0..1 unless given).
    void TexturedRect(const Affine2& m, Vec2 min, Vec2 max, Color tint, Vec2 uvMin = {0, 0},
                      Vec2 uvMax = {1, 1});
    void RoundedRect(const Affine2& m, Vec2 min, Vec2 max, float radius, Color color);
    void Circle(const Affine2& m, Vec2 center, float radius, Color color);
    // Pie from the top going clockwise, for radial fills (fraction 0..1).
    void Pie(const Affine2& m, Vec2 center, float radius, float fraction, Color color);
    // Stadium between two centres with round ends: the limb shape of the fighters.
    void Capsule(const Affine2& m, Vec2 a, Vec2 b, float radius, Color color);
    // A strip through points with per-point widths and colours (in local units); joints mitred,
    // ends round when roundCaps.
    void Strip(const Affine2& m, const Vec2* points, const float* widths, const Color* colors, int count,
               bool roundCaps = false);

    // Sends the batch to the device and empties it.
    void Flush(RenderDevice& device, const Texture2D* texture = nullptr);

    // Segments used for a circle of this radius in pixels: smooth yet cheap.
    static int SegmentsFor(float pixelRadius);

  private:
    int AddVertex(Vec2 p, Color c, Vec2 uv = {}) {
        vertices.push_back({p, c, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void Arc(const Affine2& m, Vec2 center, float radius, float fromDeg, float toDeg, int segments,
             std::vector<Vec2>& out) const;
    std::vector<Vec2> scratch_;
};

}  // namespace eng
