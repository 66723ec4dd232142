/*
 * Draws images, sprite pictures and texts from the rectangle and device map that the last layout
 * pass left in the context. Shapes collect in the shared MeshBuilder, while textures and text go
 * to the device apart from that queue. The queue is therefore flushed before either of them, or
 * earlier shapes would end up on top.
 */
#include "platform/ui/graphic.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/style.h"

namespace eng {

// Takes the first case that fits: a texture, a radial fill on a shape other than a circle, a
// cached rounded panel or circle, and last the plain shapes.
void Image::DrawGraphic(UiDrawContext& ctx) {
    Color c = tinted();
    if (c.a <= 0 && border <= 0) return;
    Rect2 r = ctx.rect.rect();
    const Affine2& m = ctx.rect.localToDevice();
    MeshBuilder& mb = ctx.mesh;
    float fill = filled ? math::Clamp01(fillAmount) : 1.0f;
    if (fill <= 0) return;
    Vec2 min = r.min, max = r.max;
    // With x from -100 to 100 and a fill of 0.25, max.x becomes -50; the left edge stays.
    if (filled && fillMethod == FillMethod::Horizontal) max.x = min.x + (max.x - min.x) * fill;
    if (filled && fillMethod == FillMethod::Vertical) max.y = min.y + (max.y - min.y) * fill;
    if (texture) {
        mb.Flush(ctx.device);
        // The texture is cut by the same share as the width, so a fill of 0.25 shows its left
        // quarter unsqueezed. The lower bound avoids dividing by a zero width.
        Vec2 uvMax{(max.x - min.x) / std::max(r.size().x, 1e-6f), 1};
        mb.TexturedRect(m, min, max, c, {0, 0}, {uvMax.x, 1});
        mb.Flush(ctx.device, texture.get());
        return;
    }
    auto shapeAt = [&](Vec2 a, Vec2 b, float inset, Color col) {
        Vec2 in{inset, inset};
        switch (shape) {
            case ImageShape::Rect:
                mb.Rect(m, a + in, b - in, col);
                break;
            case ImageShape::Rounded:
                // The radius shrinks with the inset to keep both outlines concentric: 14 with an
                // inset of 4 gives 10.
                mb.RoundedRect(m, a + in, b - in, std::max(0.0f, cornerRadius - inset), col);
                break;
            case ImageShape::Circle: {
                Vec2 size = r.size() - in * 2;
                Affine2 unit = m * Affine2::Translation(r.center()) * Affine2::Scale(size);
                if (filled && fillMethod == FillMethod::Radial)
                    mb.Pie(unit, {0, 0}, 0.5f, fill, col);
                else
                    mb.Circle(unit, {0, 0}, 0.5f, col);
                break;
            }
        }
    };
    if (filled && fillMethod == FillMethod::Radial && shape != ImageShape::Circle) {
        Vec2 size = r.size();
        // In the unit square a corner lies about 0.7071 from the centre, so a radius of 0.71 just
        // reaches the corners.
        mb.Pie(m * Affine2::Translation(r.center()) * Affine2::Scale(size), {0, 0}, 0.71f, fill, c);
        return;
    }
    // The rim fades with the image: a border alpha of 0.5 on an image at 0.5 gives 0.25.
    Color rim = borderColor.WithAlpha(borderColor.a * c.a);
    Outline outline{std::max(border, 0.0f), rim};
    // Rounded panels and round images come from cached pictures: one blend with the border.
    if (shape == ImageShape::Rounded) {
        mb.CachedRoundedRect(m, min, max, cornerRadius, c, outline);
        return;
    }
    // The cached circle has a single radius, so the sides must agree to within 0.01%; an ellipse
    // goes on to the plain shapes.
    if (shape == ImageShape::Circle && !(filled && fillMethod == FillMethod::Radial) &&
        std::fabs(r.size().x - r.size().y) <= 1e-4f * r.size().x) {
        mb.CachedCircle(m, r.center(), 0.5f * r.size().x, c, outline);
        return;
    }
    if (border > 0) {
        // The rim is a full shape, and the inset one over it leaves a frame as wide as the border.
        // In the other order the rim would cover the inside.
        shapeAt(min, max, 0, rim);
        shapeAt(min, max, border, c);
    } else {
        shapeAt(min, max, 0, c);
    }
}

void SpritePicture::DrawGraphic(UiDrawContext& ctx) {
    GameObject* root = drawing.get();
    if (!root || tinted().a <= 0) return;
    // Inactive objects are asked for too, since the drawing is kept switched off. The stable sort
    // leaves sprites of equal order as they were found, so overlaps do not flicker.
    std::vector<SpriteRenderer*> sprites = root->GetComponentsInChildren<SpriteRenderer>(true);
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    static Camera none;
    // The shift to the centre puts the drawing's origin in the middle of the rectangle, whatever
    // its pivot.
    RenderContext rc{ctx.device, ctx.mesh, none,
                     ctx.rect.localToDevice() * Affine2::Translation(ctx.rect.rect().center()),
                     ctx.pixelsPerUnit};
    // The picture's own colour tints every sprite (a locked item is drawn dimmed).
    const Color tint = tinted();
    for (SpriteRenderer* s : sprites) {
        // A part switched off (below the drawing's own root) is left out.
        bool shown = s->enabled();
        // Checks activeSelf step by step and stops before the root; activeInHierarchy would be
        // false for every part under a root that is switched off.
        for (const Transform* t = &s->transform(); shown && t && t != &root->transform(); t = t->parent())
            shown = t->gameObject()->activeSelf();
        if (!shown) continue;
        const Color own = s->color;
        // The drawing may be shared, so the sprite's own colour is put back after the draw;
        // otherwise the tint would multiply in again each frame.
        s->color = own * tint;
        s->Draw(rc);
        s->color = own;
    }
}

void Text::DrawGraphic(UiDrawContext& ctx) {
    Color c = tinted();
    if (text.empty() || c.a <= 0) return;
    const Affine2& m = ctx.rect.localToDevice();
    float px = fontSize * ctx.pixelsPerUnit;
    if (px < 3) return;
    TextStyle ts;
    ts.pixelSize = static_cast<int>(std::lround(px));
    ts.bold = bold;
    if (outline) {
        ts.outline = std::max(1, static_cast<int>(std::lround(px * style::kTextOutlinePer100 / 100)));
        ts.outlineColor = style::kTextOutline;
    }
    // Shapes queued so far lie under the text.
    ctx.mesh.Flush(ctx.device);
    std::vector<std::string> lines;
    // Empty lines inside the text keep their place, but a final newline adds none: "a\n" is one
    // line.
    std::stringstream ss(text);
    for (std::string line; std::getline(ss, line);) lines.push_back(line);
    Rect2 r = ctx.rect.rect();
    Vec2 af = AnchorFraction(alignment);
    float lineH = fontSize * 1.2f;
    float blockH = lineH * static_cast<float>(lines.size());
    // The block's top edge in local units (y up), placed by the vertical alignment.
    float top = r.max.y - af.y * (r.size().y - blockH);
    Vec2 xAxis = m.ApplyVector({1, 0});
    // Device y runs down, so a counterclockwise turn of 30 degrees comes out of atan2 as -30; the
    // minus sign makes it 30 again.
    float degrees = -std::atan2(xAxis.y, xAxis.x) * kRad2Deg;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float y = top - lineH * (static_cast<float>(i) + 0.5f);
        float x = r.min.x + af.x * r.size().x;
        ctx.device.DrawText(lines[i], ts, m.Apply({x, y}), {af.x, 0.5f}, degrees, c);
    }
}

}  // namespace eng
