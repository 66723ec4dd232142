/*
 * Turns sprite descriptions into shapes and images for the drawing device. The static builders
 * fill in a Sprite, whose pivot then sits at the local origin. Draw works out the matrix and the
 * local rectangle, splits tiled sprites into pieces and passes them to DrawShape, which adds to
 * the shared mesh or, for a texture, flushes it and draws an image. bounds and OpaqueCover work
 * out the placement again for themselves, so a change to it has to be made there too. Sorting
 * layers are one list for the whole process, in which a name's index is its order.
 */
#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/render/style.h"

namespace eng {

// ---------------- Sorting layers and the base ----------------

namespace {
std::vector<std::string>& LayerList() {
    static std::vector<std::string> names{"Background", "Default", "Foreground"};
    return names;
}
}  // namespace

// Asking for an unknown name also registers it at the end: with the three starting names, the
// first new one gets 3.
int SortingLayers::Order(std::string_view name) {
    auto& v = LayerList();
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == name) return static_cast<int>(i);
    v.emplace_back(name);
    return static_cast<int>(v.size()) - 1;
}

// A name already in the list keeps its place, so adding it again changes no order.
void SortingLayers::Add(std::string name) {
    if (std::find(LayerList().begin(), LayerList().end(), name) == LayerList().end())
        LayerList().push_back(std::move(name));
}

Affine2 Renderer::LocalToWorld() const {
    const Transform& t = transform();
    Vec3 p = t.position();
    Vec3 s = t.lossyScale();
    return Affine2::Trs({p.x, p.y}, t.rotation(), {s.x, s.y});
}

// ---------------- Sprites ----------------

Sprite Sprite::Box(Vec2 size) {
    Sprite s;
    s.size = size;
    return s;
}

Sprite Sprite::RoundedBox(Vec2 size, float radius) {
    Sprite s;
    s.shape = SpriteShape::RoundedBox;
    s.size = size;
    // A negative radius asks for the style's corner: a 2 x 1 box gets 0.18 * 1 = 0.18.
    s.cornerRadius = radius >= 0 ? radius : style::kTileCorner * std::min(size.x, size.y);
    return s;
}

Sprite Sprite::Circle(float diameter) {
    Sprite s;
    s.shape = SpriteShape::Circle;
    s.size = {diameter, diameter};
    return s;
}

Sprite Sprite::Capsule(Vec2 size) {
    Sprite s;
    s.shape = SpriteShape::Capsule;
    s.size = size;
    return s;
}

Sprite Sprite::Triangle(Vec2 size) {
    Sprite s;
    s.shape = SpriteShape::Triangle;
    s.size = size;
    return s;
}

Sprite Sprite::Polygon(std::vector<Vec2> points) {
    Sprite s;
    s.shape = SpriteShape::Polygon;
    // Starts at the first point, not at the origin, so a polygon lying off to one side does not
    // get a size that reaches back to its pivot.
    Rect2 r{points.empty() ? Vec2{} : points[0], points.empty() ? Vec2{} : points[0]};
    for (auto p : points) r.Encapsulate(p);
    s.size = r.size();
    s.points = std::move(points);
    return s;
}

Sprite Sprite::VerticalGradient(Color bottom, Color top, Vec2 size) {
    Sprite s;
    s.shape = SpriteShape::Gradient;
    s.size = size;
    s.bottomColor = bottom;
    s.topColor = top;
    return s;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    Sprite s;
    s.shape = SpriteShape::Texture;
    // 200 x 100 pixels at 100 per unit give 2 x 1 units. Without a texture the default size stays,
    // and DrawShape draws nothing.
    if (texture)
        s.size = {static_cast<float>(texture->width()) / pixelsPerUnit,
                  static_cast<float>(texture->height()) / pixelsPerUnit};
    s.texture = std::move(texture);
    return s;
}

Vec2 SpriteRenderer::Extent() const {
    return drawMode == SpriteDrawMode::Tiled ? size : sprite.size;
}

Rect2 SpriteRenderer::bounds() const {
    Vec2 ext = Extent();
    // The pivot lands on the local origin: width 2 with pivot 0.5 runs from -1 to 1, with pivot 0
    // from 0 to 2.
    Vec2 min{-sprite.pivot.x * ext.x, -sprite.pivot.y * ext.y};
    Vec2 o{sprite.outline, sprite.outline};
    // Polygon points are already relative to the pivot, so the box comes from them and not from
    // size and pivot. With no points it is the origin, grown by the outline.
    if (sprite.shape == SpriteShape::Polygon) {
        Rect2 r{{0, 0}, {0, 0}};
        bool first = true;
        for (auto p : sprite.points) {
            if (first) r = {p, p};
            r.Encapsulate(p);
            first = false;
        }
        return Rect2::Around(LocalToWorld(), r.min - o, r.max + o);
    }
    return Rect2::Around(LocalToWorld(), min - o, min + ext + o);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (color.a <= 0) return;
    // The flip is the rightmost factor and so acts first, in local space: it mirrors the sprite
    // about its pivot before the object's rotation and position apply.
    Affine2 m =
        ctx.worldToDevice * LocalToWorld() * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    Vec2 ext = Extent();
    Vec2 min{-sprite.pivot.x * ext.x, -sprite.pivot.y * ext.y};
    // The size test also guards the divisions by sprite.size below: a tiled sprite without a
    // usable tile size is drawn once over the whole area.
    if (drawMode == SpriteDrawMode::Simple || sprite.size.x <= 0 || sprite.size.y <= 0) {
        DrawShape(ctx, m, min, min + ext, {0, 0}, {1, 1});
        return;
    }
    // Tiled: whole tiles from the bottom left, the last row and column cut to fit.
    if (sprite.shape == SpriteShape::Texture && (std::fabs(m.b) > 1e-4f || std::fabs(m.c) > 1e-4f)) {
        // Turned, a texture is drawn as one picture of the whole sprite with the texture
        // repeated over it: no seams between tiles to show, and one copy instead of many.
        Vec2 tiles{std::min(ext.x / sprite.size.x, 256.0f), std::min(ext.y / sprite.size.y, 256.0f)};
        // Texture v is 1 at the bottom, so 2.5 tiles upwards run from v = 1 to -1.5 and the cut
        // falls at the top. The rectangle is built from the capped tile count, so the cap shortens
        // the area and does not stretch the tiles.
        DrawShape(ctx, m, min, min + Vec2{tiles.x * sprite.size.x, tiles.y * sprite.size.y}, {0, 1 - tiles.y},
                  {tiles.x, 1}, true);
        return;
    }
    // The small subtraction keeps a rounding error from adding a sliver of a tile: 3.00001 still
    // gives 3, while 2.5 gives 3 with the last one cut.
    int nx = static_cast<int>(std::ceil(ext.x / sprite.size.x - 1e-4f));
    int ny = static_cast<int>(std::ceil(ext.y / sprite.size.y - 1e-4f));
    nx = std::min(nx, 256);
    ny = std::min(ny, 256);
    // Neighbouring tiles take their shared edge from the same number, so that a device that
    // rounds corners to whole pixels puts both sides of it on the same pixel.
    auto edge = [](float from, float step, float length, int i, int n) {
        // The last edge is the exact end of the area. From -1.25 with step 1, length 2.5 and 3
        // tiles, the edges are -1.25, -0.25, 0.75 and 1.25.
        return i >= n ? from + length : std::min(from + static_cast<float>(i) * step, from + length);
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            Vec2 a{edge(min.x, sprite.size.x, ext.x, i, nx), edge(min.y, sprite.size.y, ext.y, j, ny)};
            Vec2 b{edge(min.x, sprite.size.x, ext.x, i + 1, nx),
                   edge(min.y, sprite.size.y, ext.y, j + 1, ny)};
            // The share of the tile that is left after cutting: a piece 0.5 wide of a tile 1 wide
            // shows u from 0 to 0.5.
            Vec2 uvMax{(b.x - a.x) / sprite.size.x, (b.y - a.y) / sprite.size.y};
            // Texture v runs down: a cut tile keeps its bottom part.
            DrawShape(ctx, m, a, b, {0, 1 - uvMax.y}, {uvMax.x, 1});
        }
}

// Answers false whenever the sprite is not plainly a solid upright box. The matrix, rectangle and
// colours repeat those of Draw and DrawShape and must change with them, or the cover no longer
// matches the picture.
bool SpriteRenderer::OpaqueCover(const RenderContext& ctx, PixelRect& cover) const {
    // Plain sprites drawn as boxes, rounded boxes and gradients, opaque and along the axes.
    auto opaque = [](Color c) { return Color32::From(c).a == 255; };
    // Opacity is judged after rounding to a byte: alpha 0.999 becomes 255 and passes, 0.99 becomes
    // 252 and does not.
    if (drawMode != SpriteDrawMode::Simple || !opaque(color)) return false;
    const Sprite& s = sprite;
    Affine2 m =
        ctx.worldToDevice * LocalToWorld() * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    if (m.b != 0 || m.c != 0) return false;
    Vec2 ext = Extent();
    Vec2 min{-s.pivot.x * ext.x, -s.pivot.y * ext.y}, max = min + ext;
    ShapeDesc d;
    switch (s.shape) {
        case SpriteShape::Box:
        case SpriteShape::Gradient:
            if (s.shape == SpriteShape::Gradient &&
                !(opaque(s.bottomColor * color) && opaque(s.topColor * color)))
                return false;
            // Only the fill counts for a box; its rim is a separate rectangle in DrawShape and is
            // left out of the cover.
            if (!MeshBuilder::AxisBox(m.Apply(min), m.Apply({max.x, min.y}), m.Apply(max),
                                      m.Apply({min.x, max.y}), color, d))
                return false;
            if (s.shape == SpriteShape::Gradient) d.size.y -= 2;  // its bands may round their ends apart
            break;
        case SpriteShape::RoundedBox: {
            Vec2 oo{s.outline, s.outline};
            Color rim = s.outlineColor.WithAlpha(s.outlineColor.a * color.a);
            if (!MeshBuilder::RoundedRectShape(m, min - oo, max + oo, s.cornerRadius + s.outline, color,
                                               {s.outline, rim}, d))
                return false;
            break;
        }
        default:
            return false;
    }
    // The gradient's reduction by 2 can leave a height of zero or less, and such a shape covers
    // nothing.
    return d.size.x > 0 && d.size.y > 0 && ctx.device.OpaqueCover(d, cover);
}

// min and max are in local units. The uv range and repeat matter only to textures, and a polygon
// is placed by its own points instead of min and max.
void SpriteRenderer::DrawShape(RenderContext& ctx, const Affine2& m, Vec2 min, Vec2 max, Vec2 uvMin,
                               Vec2 uvMax, bool repeat) const {
    MeshBuilder& mb = ctx.mesh;
    const Sprite& s = sprite;
    Color fill = s.shape == SpriteShape::Texture ? color : color;
    // The rim fades with the renderer's alpha but is not tinted by its colour.
    Color rim = s.outlineColor.WithAlpha(s.outlineColor.a * color.a);
    float o = s.outline;
    Vec2 oo{o, o};
    Vec2 c = (min + max) * 0.5f;
    Vec2 ext = max - min;
    switch (s.shape) {
        case SpriteShape::Box:
            // The larger rim goes in first so that the fill covers its middle and leaves only the
            // border showing.
            if (o > 0) mb.Rect(m, min - oo, max + oo, rim);
            mb.Rect(m, min, max, fill);
            break;
        // The outline lies outside the sprite's size: the shape grows by it.
        case SpriteShape::RoundedBox:
            // The radius grows with the box: corner 0.2 and outline 0.05 give 0.25 outside, which
            // keeps the rim even around the corners.
            mb.CachedRoundedRect(m, min - oo, max + oo, s.cornerRadius + o, fill, {o, rim});
            break;
        case SpriteShape::Circle: {
            // The tolerance is relative to the width, so tiny rounding differences at any scale
            // still take the cached circle.
            if (std::fabs(ext.x - ext.y) <= 1e-4f * std::fabs(ext.x)) {
                mb.CachedCircle(m * Affine2::Translation(c), {0, 0}, 0.5f * ext.x + o, fill, {o, rim});
                break;
            }
            // An ellipse.
            if (o > 0)
                mb.Circle(m * Affine2::Translation(c) * Affine2::Scale(ext + oo * 2), {0, 0}, 0.5f, rim);
            // A circle of diameter 1 is scaled before it is moved, so a 4 x 2 extent gives
            // half-axes of 2 and 1 around c.
            mb.Circle(m * Affine2::Translation(c) * Affine2::Scale(ext), {0, 0}, 0.5f, fill);
            break;
        }
        case SpriteShape::Capsule: {
            bool horizontal = ext.x >= ext.y;
            // a and b are the centres of the round ends, set in by the radius: a centred 3 x 1
            // capsule has r = 0.5 and centres at x = -1 and 1. With equal sides they coincide and
            // leave a circle.
            float r = 0.5f * std::min(ext.x, ext.y);
            Vec2 a = horizontal ? Vec2{min.x + r, c.y} : Vec2{c.x, min.y + r};
            Vec2 b = horizontal ? Vec2{max.x - r, c.y} : Vec2{c.x, max.y - r};
            mb.CachedCapsule(m, a, b, r + o, fill, {o, rim});
            break;
        }
        case SpriteShape::Triangle:
        case SpriteShape::Polygon: {
            std::vector<Vec2> pts = s.shape == SpriteShape::Triangle
                                        ? std::vector<Vec2>{min, {max.x, min.y}, {c.x, max.y}}
                                        : s.points;
            if (o > 0 && pts.size() >= 3) {
                Vec2 centroid{};
                for (auto p : pts) centroid += p;
                centroid = centroid / static_cast<float>(pts.size());
                std::vector<Vec2> rimPts;
                // Corners move straight away from the centroid, so the rim's width is approximate:
                // a square's edges move out by about 1.13 outlines, an equilateral triangle's by
                // 0.8.
                for (auto p : pts) rimPts.push_back(p + (p - centroid).Normalized() * (o * 1.6f));
                mb.Polygon(m, rimPts.data(), static_cast<int>(rimPts.size()), rim);
            }
            mb.Polygon(m, pts.data(), static_cast<int>(pts.size()), fill);
            break;
        }
        case SpriteShape::Gradient: {
            // The renderer's colour multiplies both ends, alpha included. Gradients draw no
            // outline.
            Color bottom = s.bottomColor * fill, top = s.topColor * fill;
            mb.GradientRect(m, min, max, bottom, bottom, top, top);
            break;
        }
        case SpriteShape::Texture: {
            if (!s.texture) break;
            // Shapes gathered in the mesh so far must reach the device before the image, or they
            // would be drawn over it instead of under it.
            mb.Flush(ctx.device);
            // Corners go bottom left, bottom right, top right, top left in local space. The image
            // holds a plain pointer; the sprite keeps its share of the texture.
            ImageDesc image{s.texture.get(),
                            {m.Apply(min), m.Apply({max.x, min.y}), m.Apply(max), m.Apply({min.x, max.y})},
                            uvMin,
                            uvMax,
                            fill,
                            repeat};
            ctx.device.DrawImage(image);
            break;
        }
    }
}

}  // namespace eng
