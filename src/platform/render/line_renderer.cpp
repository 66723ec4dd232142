/*
 * Draws lines and text placed in the world and works out the area they take up. A line turns its
 * points into matching lists of positions, widths and colours and adds them to the context's mesh
 * as a strip, where they wait for a flush. Text goes straight to the device, so it flushes that
 * mesh first, or lines queued earlier would land on top of it. OpaqueCover uses the same map as
 * the line's drawing to find the pixels a simple line hides.
 */
#include "platform/render/line_renderer.h"

#include <cmath>

#include "platform/render/mesh_builder.h"
#include "platform/render/style.h"

namespace eng {

Rect2 LineRenderer::bounds() const {
    if (positions_.empty()) {
        Vec3 p = transform().position();
        return {{p.x, p.y}, {p.x, p.y}};
    }
    float half = 0.5f * std::max(startWidth, endWidth) * widthMultiplier;
    Affine2 m = useWorldSpace ? Affine2{} : LocalToWorld();
    // Starting from the first point's own box, not an empty one, keeps the origin out of the
    // result.
    Vec2 first = positions_[0];
    Rect2 r = Rect2::Around(m, first - Vec2{half, half}, first + Vec2{half, half});
    for (auto& p : positions_) {
        Rect2 q = Rect2::Around(m, Vec2(p) - Vec2{half, half}, Vec2(p) + Vec2{half, half});
        r.Encapsulate(q.min);
        r.Encapsulate(q.max);
    }
    return r;
}

void LineRenderer::Draw(RenderContext& ctx) {
    int n = positionCount();
    if (n < 2) return;
    pts_.clear();
    widths_.clear();
    colors_.clear();
    // A loop repeats the first point through i % n: 3 points give 4 entries with t at 0, 1/3, 2/3
    // and 1, so the closing point takes the end width and colour.
    int total = loop ? n + 1 : n;
    for (int i = 0; i < total; ++i) {
        float t = total > 1 ? static_cast<float>(i) / static_cast<float>(total - 1) : 0;
        pts_.push_back(positions_[static_cast<std::size_t>(i % n)]);
        widths_.push_back(math::Lerp(startWidth, endWidth, t) * widthMultiplier);
        colors_.push_back(useGradient ? colorGradient.Evaluate(t) : Color::Lerp(startColor, endColor, t));
    }
    Affine2 m = useWorldSpace ? ctx.worldToDevice : ctx.worldToDevice * LocalToWorld();
    ctx.mesh.Strip(m, pts_.data(), widths_.data(), colors_.data(), total, numCapVertices > 0);
}

bool LineRenderer::OpaqueCover(const RenderContext& ctx, PixelRect& cover) const {
    if (positionCount() != 2 || loop || numCapVertices > 0 || useGradient) return false;
    const float width = startWidth * widthMultiplier;
    // The form !(width > 0) refuses a NaN width as well as zero or less.
    if (startWidth != endWidth || !(width > 0)) return false;
    if (Color32::From(startColor).a != 255 || Color32::From(endColor).a != 255) return false;
    const Vec2 a = positions_[0], b = positions_[1];
    const Vec2 along = (b - a).Normalized();
    if (along.SqrLength() == 0) return false;
    const Vec2 side = Vec2{-along.y, along.x} * (0.5f * width);
    const Affine2 m = useWorldSpace ? ctx.worldToDevice : ctx.worldToDevice * LocalToWorld();
    ShapeDesc box;
    if (!MeshBuilder::AxisBox(m.Apply(a + side), m.Apply(a - side), m.Apply(b - side), m.Apply(b + side),
                              startColor, box))
        return false;
    // The bands of its colours are whole-pixel boxes; a pixel in from each side, whatever rounding
    // their edges took.
    box.size -= Vec2{2, 2};
    return box.size.x > 0 && box.size.y > 0 && ctx.device.OpaqueCover(box, cover);
}

// Relies on TextAnchor being declared row by row: MiddleRight is 5, so 5 % 3 = 2 gives x = 1 and 5
// / 3 = 1 gives y = 0.5.
Vec2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {0.5f * static_cast<float>(i % 3), 0.5f * static_cast<float>(i / 3)};
}

float TextMesh::LineHeight() const {
    return characterSize * static_cast<float>(fontSize) * 0.1f;
}

Rect2 TextMesh::bounds() const {
    // An estimate (average glyph width) that needs no font: good enough for visibility.
    float h = LineHeight();
    float w = 0.6f * h * static_cast<float>(text.size());
    Vec2 af = AnchorFraction(anchor);
    // The fraction counts down from the top while local y goes up: UpperLeft gives min.y = -h, so
    // the box hangs below the anchor.
    Vec2 min{-af.x * w, -(1 - af.y) * h};
    return Rect2::Around(LocalToWorld(), min, min + Vec2{w, h});
}

void TextMesh::Draw(RenderContext& ctx) {
    if (text.empty() || color.a <= 0) return;
    Vec3 s = transform().lossyScale();
    float px = LineHeight() * std::fabs(s.y) * ctx.pixelsPerUnit;
    if (px < 3) return;
    ctx.mesh.Flush(ctx.device);
    TextStyle ts;
    ts.pixelSize = static_cast<int>(std::lround(px));
    ts.bold = bold;
    if (outline) {
        ts.outline = std::max(1, static_cast<int>(std::lround(px * style::kTextOutlinePer100 / 100)));
        ts.outlineColor = style::kTextOutline;
    }
    Vec2 pos = ctx.worldToDevice.Apply(transform().position());
    ctx.device.DrawText(text, ts, pos, AnchorFraction(anchor), transform().rotation(), color);
}

}  // namespace eng
