// Procedural geometry: convex shapes, rounded rectangles, capsules and line strips, built as
// triangles in device pixels through an affine map, then handed to a RenderDevice in batches.
// Plain boxes on whole pixels and the shapes of the Cached calls are kept as shapes instead,
// in order among the triangles, for the device to draw the cheap way.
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

// An outline along the inside of a shape's edge, under its fill (width in local units).
struct Outline {
    float width = 0;
    Color color;
};

class MeshBuilder {
  public:
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
        shapes_.clear();
    }
    bool empty() const { return indices.empty() && shapes_.empty(); }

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

    // Shapes that the device may draw from cached pictures, with smooth edges and one blend for
    // a shape and its outline: for shapes whose size and colours stay the same from frame to
    // frame (sprites, panels, sticks). Many small shapes whose colours change every frame
    // (particles) are cheaper as the triangles above. A map that stretches or shears gets
    // triangles too.
    void CachedRoundedRect(const Affine2& m, Vec2 min, Vec2 max, float radius, Color color,
                           Outline outline = {});
    void CachedCircle(const Affine2& m, Vec2 center, float radius, Color color, Outline outline = {});
    void CachedCapsule(const Affine2& m, Vec2 a, Vec2 b, float radius, Color color, Outline outline = {});
    // Triangles of a shape given in device pixels, for a device that cannot draw it otherwise.
    void ShapeTriangles(const ShapeDesc& shape);

    // Whether a one-colour quad (in device pixels, in order round it) lies along the axes; then
    // out is the whole-pixel box it is sent as (of size zero when it covers no pixel).
    static bool AxisBox(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color, ShapeDesc& out);
    // The shape CachedRoundedRect sends; false when it sends triangles instead.
    static bool RoundedRectShape(const Affine2& m, Vec2 min, Vec2 max, float radius, Color color,
                                 Outline outline, ShapeDesc& out);

    // Sends the batch to the device and empties it.
    void Flush(RenderDevice& device, const Texture2D* texture = nullptr);

    // Segments used for a circle of this radius in pixels: smooth yet cheap.
    static int SegmentsFor(float pixelRadius);

  private:
    // A large convex polygon as horizontal slabs; false (nothing added) for another.
    bool Slabs(const Affine2& m, const Vec2* points, int count, Color color);
    int AddVertex(Vec2 p, Color c, Vec2 uv = {}) {
        vertices.push_back({p, c, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void Arc(const Affine2& m, Vec2 center, float radius, float fromDeg, float toDeg, int segments,
             std::vector<Vec2>& out) const;
    // A one-colour quad p0 p1 p2 p3 (in order round it) in device pixels: a box shape when it
    // lies along the axes, else two triangles.
    void Quad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color);
    void AddShape(const ShapeDesc& shape) { shapes_.push_back({vertices.size(), indices.size(), shape}); }
    void Send(RenderDevice& device, std::size_t v0, std::size_t v1, std::size_t i0, std::size_t i1,
              const Texture2D* texture);

    // A shape comes after the triangles built before it.
    struct PendingShape {
        std::size_t vertexEnd, indexEnd;
        ShapeDesc shape;
    };
    std::vector<PendingShape> shapes_;
    std::vector<Vec2> scratch_, slab_;
    std::vector<int> rebased_;
};

}  // namespace eng
