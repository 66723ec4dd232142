/*
 * Paints block cells pixel by pixel from distance functions. PaintCell takes the fill with its
 * mark from Mark, lays the bevel over it, then the rim, and sets the alpha last; each step covers
 * the one before, so their order shapes the picture. Distances are in pixels and negative inside a
 * shape, and Cover turns them into blend weights. Pixel rows count upwards, so a larger y is
 * nearer the top.
 */
#include "editor/maps/tile_pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/render/style.h"
#include "platform/render/texture.h"

namespace game {

namespace {

// Signed distance from p to a box of that half size centred at the origin, corners rounded.
float RoundedBoxDistance(eng::Vec2 p, eng::Vec2 half, float radius) {
    // Measures against the box shrunk by radius, then takes radius off to grow it back with round
    // corners. For half size 32, 32 and radius 3, the centre gives -29 - 3 = -32, and the square
    // corner (32, 32) gives 4.24 - 3 = 1.24, just outside.
    const float qx = std::fabs(p.x) - half.x + radius;
    const float qy = std::fabs(p.y) - half.y + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab = b - a, ap = p - a;
    // The nearest point's place along the segment, clamped so that points beyond an end measure to
    // that end. The ends must differ, or this divides by zero.
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    const eng::Vec2 d = ap - ab * t;
    return std::hypot(d.x, d.y);
}

// Coverage of a pixel by a shape at that signed distance (one pixel of smooth edge).
float Cover(float distance) {
    // A distance of 0 gives 0.5, -0.5 or less gives 1, and 0.5 or more gives 0. Callers subtract a
    // half width from a plain distance to get a stroke.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

eng::Color Shade(eng::Color c, float k) {
    // A factor above 1 lightens, so each channel is capped at 1; alpha is kept.
    return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a};
}

eng::Color Mix(eng::Color a, eng::Color b, float t) {
    return eng::Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

// A fixed scatter of values in [0, 1), so that every run paints the same stones.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps by definition, so the result is the same everywhere. The low 16
    // bits over 65536 stay below 1.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65536.0f;
}

// The kind's mark over the fill at pixel p of a cell w x h pixels.
eng::Color Mark(CellMark mark, eng::Color fill, eng::Vec2 p, float w, float h) {
    const eng::Vec2 c{w * 0.5f, h * 0.5f};
    const eng::Color dark = Shade(fill, 0.78f);
    switch (mark) {
        case CellMark::Stones: {
            // Soft darker pebbles on a 8 px grid.
            const int gx = static_cast<int>(p.x / 8), gy = static_cast<int>(p.y / 8);
            // All pixels of one square share this value, so a pebble appears whole or not at all.
            // Its radius of 2.6 plus the soft edge stays within the square's half width of 4.
            const float r = Hash(gx, gy);
            if (r > 0.72f) {
                const eng::Vec2 centre{(static_cast<float>(gx) + 0.5f) * 8,
                                       (static_cast<float>(gy) + 0.5f) * 8};
                return Mix(fill, Shade(fill, 0.86f),
                           Cover(std::hypot(p.x - centre.x, p.y - centre.y) - 2.6f));
            }
            return fill;
        }
        case CellMark::Crack: {
            // The smallest of three distances joins the segments into one line, running from the
            // top edge down to 28% of the height.
            const float d = std::min({SegmentDistance(p, {w * 0.30f, h}, {w * 0.45f, h * 0.62f}),
                                      SegmentDistance(p, {w * 0.45f, h * 0.62f}, {w * 0.62f, h * 0.50f}),
                                      SegmentDistance(p, {w * 0.62f, h * 0.50f}, {w * 0.70f, h * 0.28f})});
            return Mix(fill, Shade(fill, 0.62f), Cover(d - 1.2f));
        }
        case CellMark::Coils: {
            // Two springy bands across the cell.
            const float band = std::min(std::fabs(p.y - h * 0.36f), std::fabs(p.y - h * 0.64f));
            // The bands depend on y alone, so they continue across cells repeated side by side.
            return Mix(fill, dark, Cover(band - 3.0f));
        }
        case CellMark::Crate: {
            const float inset = w * 0.17f;
            // The absolute value turns the filled box into its outline. With a width of 64 the
            // inset is 10.88, and the same inset is used for the height.
            const float frame = std::fabs(RoundedBoxDistance(p - c, {c.x - inset, c.y - inset}, 2));
            const float brace = SegmentDistance(p, {inset, inset}, {w - inset, h - inset});
            return Mix(fill, Shade(fill, 0.7f), Cover(std::min(frame, brace) - 2.2f));
        }
        case CellMark::Shine: {
            // A glassy streak across the upper left.
            const float streak = std::fabs((p.x - p.y) + h * 0.18f);
            // The streak is centred where y = x + 0.18h, so it meets the left edge at 11.52 in a
            // cell 64 high. The factor 0.8 lets some fill show through.
            return Mix(fill, Shade(fill, 1.28f), Cover(streak - 3.5f) * 0.8f);
        }
        case CellMark::Diamond: {
            // |dx| + |dy| is constant along a diamond; for a width of 64 its corners lie 15.36
            // pixels from the centre.
            const float ring = std::fabs(std::fabs(p.x - c.x) + std::fabs(p.y - c.y) - w * 0.24f);
            return Mix(fill, dark, Cover(ring - 2.2f));
        }
        case CellMark::Bricks: {
            // Two courses: a whole brick on top, two halves below, offset like a real wall.
            const float mortar = 1.6f;
            const eng::Color joint = Shade(fill, 0.66f);
            const float course = std::fabs(p.y - h * 0.5f);
            // The upright joint exists only in the upper half; 1e9 keeps it from winning the
            // minimum below.
            const float upper = p.y > h * 0.5f ? std::fabs(p.x - c.x) : 1e9f;
            return Mix(fill, joint, Cover(std::min(course, upper) - mortar));
        }
        case CellMark::Rivet: {
            const float d = std::hypot(p.x - c.x, p.y - c.y);
            // Shading runs from dark 4 pixels below the centre to light 4 pixels above it.
            const eng::Color rivet = Mix(Shade(fill, 0.7f), Shade(fill, 1.2f), (p.y - c.y) / 8 + 0.5f);
            return Mix(fill, rivet, Cover(d - w * 0.14f));
        }
    }
    return fill;
}

}  // namespace

std::shared_ptr<eng::Texture2D> PaintCell(const CellDef& def) {
    // A size of 1 gives 64 pixels; the floor of 1 keeps a tiny size from making an empty texture.
    const int w = std::max(1, static_cast<int>(std::lround(def.size.x * kTilePixelsPerUnit)));
    const int h = std::max(1, static_cast<int>(std::lround(def.size.y * kTilePixelsPerUnit)));
    auto tex = std::make_shared<eng::Texture2D>(w, h);
    tex->filterMode = eng::FilterMode::Bilinear;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const eng::Vec2 half{fw * 0.5f, fh * 0.5f};
    const float bevel = std::max(4.0f, fh * 0.1f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels are sampled at their centres, which keeps the shapes symmetric in the cell.
            const eng::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = RoundedBoxDistance(p - half, half, def.cornerPx);
            eng::Color c = Mark(def.mark, def.fill, p, fw, fh);
            // Bevel: light falls from above.
            const float fromTop = fh - def.rimPx - p.y, fromBottom = p.y - def.rimPx;
            // The light is strongest at the rim's inner edge and fades out over the bevel: with a
            // bevel of 6.4, 3.2 pixels in gives half. Within the rim the weight passes 1 and Mix
            // clamps it.
            if (fromTop < bevel) c = Mix(c, Shade(c, 1.16f), 1 - fromTop / bevel);
            if (fromBottom < bevel) c = Mix(c, Shade(c, 0.82f), 1 - fromBottom / bevel);
            // Adding rimPx moves the edge inwards. With a rim of 3, d = -1 gives Cover(2) = 0,
            // pure outline, while d = -4 gives full fill.
            c = Mix(eng::style::kOutline, c, Cover(d + def.rimPx));
            // Set after the mixes, which blend alpha too, so only the rounded outline decides what
            // is transparent.
            c.a = Cover(d);
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    return tex;
}

}  // namespace game
