#include "platform/render/shape_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kQuantum = 4;  // steps per pixel for sizes in the key

std::uint16_t Quantise(float pixels) {
    return static_cast<std::uint16_t>(std::clamp(std::lround(pixels * kQuantum), 0l, 65535l));
}

float Unquantise(std::uint16_t q) {
    return static_cast<float>(q) / kQuantum;
}

// Signed distance in pixels from a point in a shape's own frame (centred, unturned) to its
// outer edge, negative inside: one function per kind, constants worked out once per shape.
struct CircleDistance {
    float r;
    float operator()(float x, float y) const { return std::sqrt(x * x + y * y) - r; }
};
struct CapsuleDistance {
    float halfSegment, r;  // along x
    float operator()(float x, float y) const {
        float dx = std::max(std::fabs(x) - halfSegment, 0.0f);
        return std::sqrt(dx * dx + y * y) - r;
    }
};
struct RoundedRectDistance {
    float innerX, innerY, r;  // half sizes of the box whose corners are the arcs' centres
    float operator()(float x, float y) const {
        float qx = std::fabs(x) - innerX, qy = std::fabs(y) - innerY;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    }
};
}  // namespace

std::size_t ShapeCache::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(k.kind);
    mix(k.angle);
    mix(static_cast<std::uint64_t>(k.w) << 16 | k.h);
    mix(static_cast<std::uint64_t>(k.corner) << 16 | k.outline);
    mix(static_cast<std::uint64_t>(k.fill.r) << 24 | static_cast<std::uint64_t>(k.fill.g) << 16 |
        static_cast<std::uint64_t>(k.fill.b) << 8 | k.fill.a);
    mix(static_cast<std::uint64_t>(k.rim.r) << 24 | static_cast<std::uint64_t>(k.rim.g) << 16 |
        static_cast<std::uint64_t>(k.rim.b) << 8 | k.rim.a);
    return static_cast<std::size_t>(h);
}

ShapeCache::ShapeCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), store_(budgetBytes, kMaxEntries) {}

ShapeCache::~ShapeCache() {
    Clear();
}

ShapeCache::Key ShapeCache::MakeKey(const ShapeDesc& s) {
    Key k{};
    k.kind = static_cast<std::uint8_t>(s.kind == ShapeKind::Rect ? ShapeKind::RoundedRect : s.kind);
    k.w = Quantise(s.size.x);
    k.h = Quantise(s.kind == ShapeKind::Circle ? s.size.x : s.size.y);
    k.corner = s.kind == ShapeKind::RoundedRect ? Quantise(s.cornerRadius) : 0;
    k.outline = s.outline > 0 ? Quantise(s.outline) : 0;
    k.fill = Color32::From(s.fill);
    k.rim = k.outline > 0 ? Color32::From(s.outlineColor) : Color32{};
    // Circles look the same at any angle; the other shapes after half a turn, and a square
    // after a quarter. Angles go in whole degrees, or in coarser steps (dividing a quarter turn)
    // for small shapes: no point of a shape turned by half a step moves by more than a third of
    // a pixel, less than the half pixel its picture's place is rounded to. A small limb that
    // turns then makes fewer pictures.
    long step = 1;
    const float reach = 0.5f * std::hypot(Unquantise(k.w), Unquantise(k.h));
    for (long coarser : {2, 3, 5, 6, 9, 10, 15})
        if (reach * (0.5f * static_cast<float>(coarser) * kDeg2Rad) <= 1.0f / 3.0f) step = coarser;
    long deg = std::isfinite(s.degrees)
                   ? std::lround(std::fmod(s.degrees, 360.0f) / static_cast<float>(step)) * step
                   : 0;
    long period = s.kind == ShapeKind::Circle ? 1 : k.w == k.h ? 90 : 180;
    k.angle = static_cast<std::uint16_t>(((deg % period) + period) % period);
    return k;
}

ShapeDesc ShapeCache::FromKey(const Key& k) {
    ShapeDesc s;
    s.kind = static_cast<ShapeKind>(k.kind);
    s.size = {Unquantise(k.w), Unquantise(k.h)};
    s.cornerRadius = Unquantise(k.corner);
    s.degrees = static_cast<float>(k.angle);
    s.fill = k.fill.ToColor();
    s.outline = Unquantise(k.outline);
    s.outlineColor = k.rim.ToColor();
    return s;
}

ShapeCache::Picture ShapeCache::Rasterise(const ShapeDesc& s, bool everyPixel) {
    Picture pic;
    Rasterise(s, pic, everyPixel);
    return pic;
}

void ShapeCache::Rasterise(const ShapeDesc& s, Picture& pic, bool everyPixel) {
    Vec2 half = s.size * 0.5f;
    if (s.kind == ShapeKind::Circle) half.y = half.x;
    float rad = s.degrees * kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // The turned box, with a pixel of room on each side for the smooth edge.
    float bx = std::fabs(half.x * cs) + std::fabs(half.y * sn);
    float by = std::fabs(half.x * sn) + std::fabs(half.y * cs);
    pic.width = static_cast<int>(std::ceil(2 * bx)) + 2;
    pic.height = static_cast<int>(std::ceil(2 * by)) + 2;
    if (pic.width > kMaxSide || pic.height > kMaxSide) {
        pic.pixels.clear();
        return;
    }
    // Pixels left empty take the colour of the edge next to them: a copy scaled with a smooth
    // filter then fades the edge out instead of darkening it.
    const Color32 outer = Color32::From(s.outline > 0 ? s.outlineColor : s.fill);
    pic.pixels.assign(static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height),
                      Color32{outer.r, outer.g, outer.b, 0});
    float fr = s.fill.r, fg = s.fill.g, fb = s.fill.b, fa = s.fill.a;
    float rr = s.outlineColor.r, rg = s.outlineColor.g, rb = s.outlineColor.b, ra = s.outlineColor.a;
    bool rim = s.outline > 0;
    float o = rim ? s.outline : 0.0f;
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // A pixel covered by the outer edge (outer) and by the fill's edge (inner), each 0..1: the
    // fill over the outline, as two blends would lay them.
    auto blend = [&](float outside, float inside) {
        float af = fa * inside, ar = rim ? ra * outside : 0.0f;
        float a = af + ar * (1 - af);
        if (a <= 0) return Color32{outer.r, outer.g, outer.b, 0};
        float wr = ar * (1 - af);
        return Color32{byte((fr * af + rr * wr) / a), byte((fg * af + rg * wr) / a),
                       byte((fb * af + rb * wr) / a), byte(a)};
    };
    // Most pixels lie wholly inside the fill or the outline: the same colour each.
    Color32 solidFill = blend(1, 1), solidRim = blend(1, 0);
    float cx = 0.5f * static_cast<float>(pic.width), cy = 0.5f * static_cast<float>(pic.height);
    auto fill = [&](auto distance) {
        for (int y = 0; y < pic.height; ++y) {
            Color32* row =
                pic.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pic.width);
            const float vy = static_cast<float>(y) + 0.5f - cy;
            // The distance to the edge at a pixel's centre (in the shape's frame: device axes
            // turned back by the angle), and the pixel it gives: coverage by an edge at
            // distance d is a one-pixel ramp.
            auto at = [&](int x) {
                const float vx = static_cast<float>(x) + 0.5f - cx;
                return distance(vx * cs + vy * sn, -vx * sn + vy * cs);
            };
            auto shade = [&](int x, float d) {
                if (d >= 0.5f) return;
                if (d <= -0.5f - o)
                    row[x] = solidFill;
                else if (rim && d <= -0.5f && d >= 0.5f - o)
                    row[x] = solidRim;
                else
                    row[x] = blend(std::clamp(0.5f - d, 0.0f, 1.0f), std::clamp(0.5f - (d + o), 0.0f, 1.0f));
            };
            if (everyPixel) {
                for (int x = 0; x < pic.width; ++x) shade(x, at(x));
                continue;
            }
            // The distance is a true one (no edge nearer than d) and, the shapes being convex,
            // grows away from their inside along a row: from either end of the row, pixels
            // farther than half a pixel from the edge are passed over by their distance, the
            // edge's are worked out one by one up to the first pixel of solid fill, and all
            // between the two solid ends is solid fill.
            auto skip = [&](float d) {
                return d >= 0.5f ? static_cast<int>(std::min(d - 0.5f, static_cast<float>(pic.width))) : 0;
            };
            int left = -1;
            for (int x = 0; x < pic.width;) {
                const float d = at(x);
                if (d <= -0.5f - o) {
                    left = x;
                    break;
                }
                shade(x, d);
                x += std::max(1, skip(d));
            }
            if (left < 0) continue;
            int right = left;
            for (int x = pic.width - 1; x > left;) {
                const float d = at(x);
                if (d <= -0.5f - o) {
                    right = x;
                    break;
                }
                shade(x, d);
                x -= std::max(1, skip(d));
            }
            std::fill(row + left, row + right + 1, solidFill);
        }
    };
    switch (s.kind) {
        case ShapeKind::Circle:
            fill(CircleDistance{half.x});
            break;
        case ShapeKind::Capsule: {
            // Round ends on the longer axis; a capsule standing up is one lying down, turned.
            float r = std::min(half.x, half.y);
            if (half.x >= half.y) {
                fill(CapsuleDistance{half.x - r, r});
            } else {
                CapsuleDistance along{half.y - r, r};
                fill([along](float x, float y) { return along(y, x); });
            }
            break;
        }
        case ShapeKind::Rect:
        case ShapeKind::RoundedRect: {
            float r = std::min({s.cornerRadius, half.x, half.y});
            fill(RoundedRectDistance{half.x - r, half.y - r, r});
            break;
        }
    }
}

const TextureLru<ShapeCache::Key, ShapeCache::KeyHash, ShapeCache::Size>::Entry* ShapeCache::Find(
    const Key& key) {
    const auto* e = store_.Find(key);
    if (e) return e;
    // Made in the same buffer each time: no new memory for every picture.
    Picture& pic = scratch_;
    Rasterise(FromKey(key), pic);
    if (pic.pixels.empty()) return nullptr;
    ++made_;
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pic.width, pic.height);
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex, nullptr, pic.pixels.data(), pic.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    const Color32 middle =
        pic.pixels[static_cast<std::size_t>(pic.height / 2) * static_cast<std::size_t>(pic.width) +
                   static_cast<std::size_t>(pic.width / 2)];
    return &store_.Insert(key, tex, pic.pixels.size() * sizeof(Color32), {pic.width, pic.height, middle});
}

SDL_Texture* ShapeCache::GetCore(const ShapeDesc& shape, Slices& slices) {
    Key key = MakeKey(shape);
    if (key.kind != static_cast<std::uint8_t>(ShapeKind::RoundedRect) || key.angle != 0) return nullptr;
    // The whole picture's size (as Rasterise makes it: a pixel of room on each side), and how far
    // from its sides the corners, the outline and their smooth edges reach.
    const int width = (key.w + 3) / 4 + 2, height = (key.h + 3) / 4 + 2;
    const float r = std::min({Unquantise(key.corner), Unquantise(key.w) * 0.5f, Unquantise(key.h) * 0.5f});
    const int reach = static_cast<int>(std::ceil(std::max(r, Unquantise(key.outline)))) + 3;
    // Beyond the corners, a run of this many pixels of the edges is kept in the core.
    constexpr int kRun = 64;
    auto cut = [&](int size) { return size > 2 * reach + kRun + 16 ? (size - (2 * reach + kRun)) / 2 : 0; };
    const int cutX = cut(width), cutY = cut(height);
    if (cutX == 0 && cutY == 0) return nullptr;
    // Shorter by whole pixels on each side, the core keeps the same pixel grid under its corners.
    Key core = key;
    core.w = static_cast<std::uint16_t>(key.w - 8 * cutX);
    core.h = static_cast<std::uint16_t>(key.h - 8 * cutY);
    const auto* e = Find(core);
    if (!e) return nullptr;
    slices.whole = {static_cast<int>(std::floor(shape.center.x - 0.5f * static_cast<float>(width) + 0.5f)),
                    static_cast<int>(std::floor(shape.center.y - 0.5f * static_cast<float>(height) + 0.5f)),
                    width, height};
    slices.coreWidth = e->value.width;
    slices.coreHeight = e->value.height;
    slices.cutX = cutX > 0 ? reach : 0;
    slices.cutY = cutY > 0 ? reach : 0;
    slices.middle = e->value.middle;
    return e->texture;
}

SDL_Texture* ShapeCache::GetScalable(const ShapeDesc& shape, Vec2& center, Vec2& size) {
    const float w = std::fabs(shape.size.x),
                h = shape.kind == ShapeKind::Circle ? w : std::fabs(shape.size.y);
    const float longest = std::max(w, h);
    if (!(longest > 0.25f) || !std::isfinite(longest)) return nullptr;
    // The whole shape scaled alike to the nearest step of its longest side: round ends stay round.
    const float step = std::round(std::log(longest) / std::log(kScaleStep));
    const float scale = std::pow(kScaleStep, step) / longest;
    ShapeDesc unturned = shape;
    unturned.size = shape.size * scale;
    unturned.cornerRadius *= scale;
    unturned.outline *= scale;
    unturned.degrees = 0;
    const auto* e = Find(MakeKey(unturned));
    if (!e) return nullptr;
    center = shape.center;
    size = {static_cast<float>(e->value.width) / scale, static_cast<float>(e->value.height) / scale};
    return e->texture;
}

SDL_Texture* ShapeCache::Get(const ShapeDesc& shape, PixelRect& where) {
    const auto* e = Find(MakeKey(shape));
    if (!e) return nullptr;
    const int w = e->value.width, h = e->value.height;
    // Whole pixels: a copy of the same size is SDL's fast path, and edges stay as rasterised.
    where = {static_cast<int>(std::floor(shape.center.x - 0.5f * static_cast<float>(w) + 0.5f)),
             static_cast<int>(std::floor(shape.center.y - 0.5f * static_cast<float>(h) + 0.5f)), w, h};
    return e->texture;
}

}  // namespace eng
