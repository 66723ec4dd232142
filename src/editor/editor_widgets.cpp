/*
 * Draws the editor's icons, palette swatches and opening cover as plain shapes queued in the
 * context's mesh builder. Each DrawGraphic works in the rect's own coordinates around its centre
 * and passes the local-to-device matrix with each shape. Later shapes land on top of earlier ones,
 * so dark edges and backings go in first. Icon sizes are fractions of the rect, while the swatches
 * also use a few fixed widths and the cover takes its radii from its fields.
 */
#include "editor/editor_widgets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/style.h"
#include "platform/render/texture.h"

namespace game {

namespace {
using eng::Color;
using eng::Vec2;

// A thick line along an arc of a circle, from one angle to another (degrees, counter-clockwise).
void Arc(eng::MeshBuilder& mb, const eng::Affine2& m, Vec2 c, float radius, float from, float to, float width,
         Color color) {
    // There are 28 segments but 29 points, and the strip reads one width and one colour per point,
    // hence n + 1 in both lists.
    const int n = 28;
    std::vector<Vec2> pts;
    std::vector<float> widths(n + 1, width);
    std::vector<Color> colors(n + 1, color);
    for (int i = 0; i <= n; ++i) {
        // Steps evenly from one angle to the other: from 110 to 380, point 14 of 28 lies at 110 +
        // 270 / 2 = 245 degrees.
        const float a = (from + (to - from) * static_cast<float>(i) / n) * eng::kDeg2Rad;
        pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    mb.Strip(m, pts.data(), widths.data(), colors.data(), n + 1, true);
}

// An arrowhead at tip pointing along dir.
void Head(eng::MeshBuilder& mb, const eng::Affine2& m, Vec2 tip, Vec2 dir, float size, Color color) {
    // The side vector is the direction turned a quarter counter-clockwise. The base lies one size
    // behind the tip and reaches 0.75 of it to either side, so size 10 gives a head 10 long and 15
    // wide.
    const Vec2 d = dir.Normalized(), side{-d.y, d.x};
    const Vec2 pts[3] = {tip, tip - d * size + side * (size * 0.75f), tip - d * size - side * (size * 0.75f)};
    mb.Polygon(m, pts, 3, color);
}
}  // namespace

void EditorIcon::DrawGraphic(eng::UiDrawContext& ctx) {
    const eng::Rect2 r = ctx.rect.rect();
    const eng::Affine2& m = ctx.rect.localToDevice();
    eng::MeshBuilder& mb = ctx.mesh;
    const Vec2 c = r.center();
    const float s = 0.5f * std::min(r.size().x, r.size().y);
    const Color col = tinted();
    // Takes the tint's alpha, so that the dark details fade together with the icon.
    const Color dark = eng::style::kOutline.WithAlpha(col.a);
    const float line = 0.16f * s;
    switch (shape) {
        case Shape::Move: {
            // Four arrows from the middle: the view or the selection goes where the finger goes.
            const float reach = 0.62f * s;
            mb.Capsule(m, c - Vec2{reach, 0}, c + Vec2{reach, 0}, 0.5f * line, col);
            mb.Capsule(m, c - Vec2{0, reach}, c + Vec2{0, reach}, 0.5f * line, col);
            // Each head spans 0.9 s back to 0.56 s, while the shafts reach 0.62 s, so they overlap
            // and leave no gap.
            for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
                Head(mb, m, c + d * (0.9f * s), d, 0.34f * s, col);
            break;
        }
        case Shape::Rotate: {
            // The end is given as 380 rather than 20 so that the arc runs 270 degrees
            // counter-clockwise; 20 would take it 90 degrees back the other way.
            Arc(mb, m, c, 0.58f * s, 110, 380, line, col);
            const float a = 380 * eng::kDeg2Rad;
            const Vec2 end = c + Vec2{std::cos(a), std::sin(a)} * (0.58f * s);
            // The head follows the circle's tangent at the arc's end. Its tip lies 0.2 s past that
            // end and its base 0.22 s behind it, which covers the cut end of the line.
            Head(mb, m, end + Vec2{-std::sin(a), std::cos(a)} * (0.2f * s), {-std::sin(a), std::cos(a)},
                 0.42f * s, col);
            break;
        }
        case Shape::Trash: {
            // A bin: its lid and handle, a tapering body with three slits.
            mb.RoundedRect(m, c + Vec2{-0.62f * s, 0.46f * s}, c + Vec2{0.62f * s, 0.62f * s}, 0.06f * s,
                           col);
            mb.RoundedRect(m, c + Vec2{-0.2f * s, 0.6f * s}, c + Vec2{0.2f * s, 0.78f * s}, 0.06f * s, col);
            // The body narrows from 1.0 s at the top to 0.8 s at the bottom and starts 0.1 s below
            // the lid, which leaves a visible gap.
            const Vec2 body[4] = {c + Vec2{-0.5f * s, 0.36f * s}, c + Vec2{-0.4f * s, -0.78f * s},
                                  c + Vec2{0.4f * s, -0.78f * s}, c + Vec2{0.5f * s, 0.36f * s}};
            mb.Polygon(m, body, 4, col);
            // The lower ends are drawn in to 0.85 of x, so the outer slits lean with the tapering
            // walls.
            for (float x : {-0.22f, 0.0f, 0.22f})
                mb.Capsule(m, c + Vec2{x * s, 0.18f * s}, c + Vec2{x * s * 0.85f, -0.58f * s}, 0.045f * s,
                           dark);
            break;
        }
        case Shape::Box: {
            // A dashed frame with a pointer's corner inside it.
            const float h = 0.7f * s, dash = 0.26f * s, t = 0.5f * line;
            for (int side = 0; side < 4; ++side)
                for (int k = 0; k < 3; ++k) {
                    // Spreads three dashes so that the first starts at one corner and the last
                    // ends at the other: with s = 1 they start at -0.7, -0.13 and 0.44, and the
                    // last ends at 0.7.
                    const float u = -h + static_cast<float>(k) * (2 * h - dash) / 2;
                    Vec2 a, b;
                    if (side < 2) {
                        const float y = side == 0 ? -h : h;
                        a = {u, y}, b = {u + dash, y};
                    } else {
                        const float x = side == 2 ? -h : h;
                        a = {x, u}, b = {x, u + dash};
                    }
                    mb.Capsule(m, c + a, c + b, t, col);
                }
            break;
        }
        case Shape::Play: {
            const Vec2 tri[3] = {c + Vec2{-0.42f * s, 0.6f * s}, c + Vec2{-0.42f * s, -0.6f * s},
                                 c + Vec2{0.62f * s, 0}};
            mb.Polygon(m, tri, 3, col);
            break;
        }
        case Shape::Stop:
            mb.RoundedRect(m, c - Vec2{0.5f * s, 0.5f * s}, c + Vec2{0.5f * s, 0.5f * s}, 0.12f * s, col);
            break;
        case Shape::Plus:
            // Only the upright bar is drawn here; the fall into Minus adds the level one.
            mb.Capsule(m, c - Vec2{0, 0.55f * s}, c + Vec2{0, 0.55f * s}, 0.6f * line, col);
            [[fallthrough]];
        case Shape::Minus:
            mb.Capsule(m, c - Vec2{0.55f * s, 0}, c + Vec2{0.55f * s, 0}, 0.6f * line, col);
            break;
        case Shape::Cursor: {
            // A ring with four ticks and a dot: the point the tools act on.
            const float ring = 0.6f * s, w = 0.1f * s;
            const Color soft = col.WithAlpha(0.85f * col.a), shade = dark.WithAlpha(0.6f * col.a);
            // The wider dark ring goes first, as an edge for the soft one. Both have a clear fill,
            // so the map stays visible through the cursor.
            mb.CachedCircle(m, c, ring + 0.06f * s, Color::Clear(), {w + 0.12f * s, shade});
            mb.CachedCircle(m, c, ring, Color::Clear(), {w, soft});
            for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
                mb.Capsule(m, c + d * (0.74f * s), c + d * (1.0f * s), 0.5f * w, soft);
            mb.CachedCircle(m, c, 0.1f * s, soft);
            break;
        }
    }
}

void TileSwatch::DrawGraphic(eng::UiDrawContext& ctx) {
    const eng::Rect2 r = ctx.rect.rect();
    const eng::Affine2& m = ctx.rect.localToDevice();
    eng::MeshBuilder& mb = ctx.mesh;
    const Vec2 c = r.center();
    const Color tint = tinted();
    const Color dark = eng::style::kOutline.WithAlpha(tint.a);
    if (look.block) {
        // Two units by one of the block's cells.
        const float unit = std::min(r.size().x / 2, r.size().y);
        // The two by one area is the largest that fits, centred: a 100 by 40 swatch gives unit 40
        // and an area of 80 by 40.
        const Vec2 min = c - Vec2{unit, 0.5f * unit};
        const Vec2 cell{look.cellSize.x * unit, look.cellSize.y * unit};
        // Cells of 0.5 by 0.5 give 4 columns and 2 rows; a cell too large for the area still gives
        // one.
        const int nx = std::max(1, static_cast<int>(std::lround(2 / look.cellSize.x)));
        const int ny = std::max(1, static_cast<int>(std::lround(1 / look.cellSize.y)));
        mb.Rect(m, min - Vec2{2, 2}, min + Vec2{2 * unit + 2, unit + 2}, dark);
        // A flush draws what is queued with a single texture, so the plain backing must go out
        // before the textured cells are added.
        mb.Flush(ctx.device);
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const Vec2 a = min + Vec2{cell.x * static_cast<float>(i), cell.y * static_cast<float>(j)};
                mb.TexturedRect(m, a, a + cell, tint);
            }
        mb.Flush(ctx.device, look.cell.get());
        return;
    }
    // An object: its slab to scale across the swatch, and what it does.
    const float k = 0.8f * r.size().x / std::max(look.size.x, 1e-3f);
    // The slab takes 0.8 of the swatch's width whatever its real size. Its half height is kept to
    // at least 5: a 4 by 0.2 slab on a swatch 100 wide has scale 20 and half height 2, raised to
    // 5.
    const Vec2 half{0.5f * look.size.x * k, std::max(0.5f * look.size.y * k, 5.0f)};
    const Color slab = look.color * tint;
    mb.CachedRoundedRect(m, c - half, c + half, std::min(half.y, 8.0f), slab, {2.5f, dark});
    // The way a platform travels, in its own colour, so that it reads on a light or dark card.
    const float a = 0.16f * r.size().y;
    // The dark head is 4 longer with its tip 2.5 further out, so it shows 2.5 ahead of the
    // coloured head and 1.5 behind it.
    auto arrow = [&](Vec2 tip, Vec2 dir) {
        Head(mb, m, tip + dir * 2.5f, dir, a + 4, dark);
        Head(mb, m, tip, dir, a, slab);
    };
    // Kind 8 gets arrows left and right, kind 9 up and down, and other objects a dark dot within
    // the slab's height. The tip distances include the head's length a, so the heads start clear
    // of the slab.
    if (kind == 8) {
        for (float dir : {-1.0f, 1.0f}) arrow(c + Vec2{dir * (half.x + a * 1.1f), 0}, {dir, 0});
    } else if (kind == 9) {
        for (float dir : {-1.0f, 1.0f}) arrow(c + Vec2{0, dir * (half.y + a * 1.5f)}, {0, dir});
    } else {
        mb.CachedCircle(m, c, 0.9f * half.y, dark);
    }
}

// Builds a ring of 72 quads, 5 degrees each, and leaves the hole undrawn. The rect gives only the
// centre; the radii go through the matrix, so at scale 2 a hole of 22 becomes 44.
void IrisCover::DrawGraphic(eng::UiDrawContext& ctx) {
    const eng::Rect2 r = ctx.rect.rect();
    const eng::Affine2& m = ctx.rect.localToDevice();
    const Vec2 c = r.center();
    const Color col = tinted();
    const int n = 72;
    for (int i = 0; i < n; ++i) {
        // The end angle uses the same formula as the next quad's start, so neighbours share an
        // edge without a seam.
        const float a0 = eng::kPi * 2 * static_cast<float>(i) / n,
                    a1 = eng::kPi * 2 * static_cast<float>(i + 1) / n;
        const Vec2 u0{std::cos(a0), std::sin(a0)}, u1{std::cos(a1), std::sin(a1)};
        const Vec2 quad[4] = {c + u0 * holeRadius, c + u1 * holeRadius, c + u1 * coverRadius,
                              c + u0 * coverRadius};
        ctx.mesh.Polygon(m, quad, 4, col);
    }
}

}  // namespace game
