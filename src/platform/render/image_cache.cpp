#include "platform/render/image_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kUvQuantum = 16;  // steps per texel for the part's bounds in the key

// The source texels that make each destination pixel along one axis, with their weights.
struct Taps {
    std::vector<int> start;  // per destination pixel, into index and weight; one more at the end
    std::vector<int> index;
    std::vector<float> weight;
};

// n destination pixels showing the source from s0 to s1 (texels of an axis of that many),
// the last pixel first when mirrored. A smooth filter averages the texels under a pixel, over
// at least one texel's width, so that enlarging blends neighbours as a bilinear filter does;
// at the texture's border the average keeps to the texels inside, or reads on from the other
// side when the texture repeats.
Taps MakeTaps(float s0, float s1, int n, int texels, bool mirrored, bool point, bool repeat) {
    Taps t;
    t.start.reserve(static_cast<std::size_t>(n) + 1);
    float step = (s1 - s0) / static_cast<float>(n);
    float half = 0.5f * std::max(std::fabs(step), 1.0f);
    float limit = static_cast<float>(texels);
    for (int k = 0; k < n; ++k) {
        t.start.push_back(static_cast<int>(t.index.size()));
        int along = mirrored ? n - 1 - k : k;
        float c = s0 + (static_cast<float>(along) + 0.5f) * step;
        auto wrap = [texels](int i) { return (i % texels + texels) % texels; };
        float a = repeat ? c - half : std::max(c - half, 0.0f),
              b = repeat ? c + half : std::min(c + half, limit);
        if (point || b <= a) {
            int i = static_cast<int>(std::floor(c));
            t.index.push_back(repeat ? wrap(i) : std::clamp(i, 0, texels - 1));
            t.weight.push_back(1);
            continue;
        }
        std::size_t first = t.weight.size();
        float sum = 0;
        for (int i = static_cast<int>(std::floor(a)); static_cast<float>(i) < b; ++i) {
            float w = std::min(b, static_cast<float>(i + 1)) - std::max(a, static_cast<float>(i));
            if (w <= 0) continue;
            t.index.push_back(repeat ? wrap(i) : std::min(i, texels - 1));
            t.weight.push_back(w);
            sum += w;
        }
        for (std::size_t i = first; i < t.weight.size(); ++i) t.weight[i] /= sum;
    }
    t.start.push_back(static_cast<int>(t.index.size()));
    return t;
}

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};
}  // namespace

std::vector<Color32> ImageCache::Scale(const Texture2D& tex, const ImagePart& p) {
    if (p.width <= 0 || p.height <= 0) return {};
    bool point = tex.filterMode == FilterMode::Point;
    int tw = tex.width(), th = tex.height();
    Taps cols = MakeTaps(p.uvMin.x * static_cast<float>(tw), p.uvMax.x * static_cast<float>(tw), p.width, tw,
                         p.flipX, point, p.repeat);
    Taps rows = MakeTaps(p.uvMin.y * static_cast<float>(th), p.uvMax.y * static_cast<float>(th), p.height, th,
                         p.flipY, point, p.repeat);
    // Across first, on the source rows that some destination row reads, then down. Weights
    // apply to colours times alpha, so that clear texels add no colour of their own.
    int rowLo = *std::min_element(rows.index.begin(), rows.index.end());
    int rowHi = *std::max_element(rows.index.begin(), rows.index.end());
    auto w = static_cast<std::size_t>(p.width);
    std::vector<Premultiplied> across(static_cast<std::size_t>(rowHi - rowLo + 1) * w);
    const std::vector<Color32>& src = tex.rowsFromTop();
    for (int y = rowLo; y <= rowHi; ++y) {
        const Color32* in = src.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(tw);
        Premultiplied* out = across.data() + static_cast<std::size_t>(y - rowLo) * w;
        for (std::size_t x = 0; x < w; ++x) {
            Premultiplied sum;
            for (int i = cols.start[x]; i < cols.start[x + 1]; ++i) {
                Color32 c = in[cols.index[static_cast<std::size_t>(i)]];
                float k = cols.weight[static_cast<std::size_t>(i)] * static_cast<float>(c.a);
                sum.r += k * static_cast<float>(c.r);
                sum.g += k * static_cast<float>(c.g);
                sum.b += k * static_cast<float>(c.b);
                sum.a += k;
            }
            out[x] = sum;
        }
    }
    std::vector<Color32> pixels(w * static_cast<std::size_t>(p.height));
    float tr = static_cast<float>(p.tint.r) / 255, tg = static_cast<float>(p.tint.g) / 255,
          tb = static_cast<float>(p.tint.b) / 255;
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    for (int y = 0; y < p.height; ++y) {
        Color32* out = pixels.data() + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            Premultiplied sum;
            for (int i = rows.start[static_cast<std::size_t>(y)];
                 i < rows.start[static_cast<std::size_t>(y) + 1]; ++i) {
                const Premultiplied& c =
                    across[static_cast<std::size_t>(rows.index[static_cast<std::size_t>(i)] - rowLo) * w + x];
                float k = rows.weight[static_cast<std::size_t>(i)];
                sum.r += k * c.r;
                sum.g += k * c.g;
                sum.b += k * c.b;
                sum.a += k * c.a;
            }
            if (sum.a <= 0) continue;
            out[x] = {byte(sum.r / sum.a * tr), byte(sum.g / sum.a * tg), byte(sum.b / sum.a * tb),
                      byte(sum.a)};
        }
    }
    return pixels;
}

std::size_t ImageCache::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(k.texture);
    mix(k.version);
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.u0)) << 32 |
        static_cast<std::uint32_t>(k.v0));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.u1)) << 32 |
        static_cast<std::uint32_t>(k.v1));
    mix(static_cast<std::uint64_t>(k.width) << 24 | static_cast<std::uint64_t>(k.height) << 8 | k.flags);
    mix(static_cast<std::uint64_t>(k.tint.r) << 24 | static_cast<std::uint64_t>(k.tint.g) << 16 |
        static_cast<std::uint64_t>(k.tint.b) << 8 | k.tint.a);
    return static_cast<std::size_t>(h);
}

ImageCache::ImageCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), store_(budgetBytes, kMaxEntries) {}

ImageCache::~ImageCache() {
    Clear();
}

ImageCache::Key ImageCache::MakeKey(const Texture2D& tex, const ImagePart& p) {
    auto q = [](float uv, int texels) {
        float v = uv * static_cast<float>(texels) * kUvQuantum;
        return static_cast<std::int32_t>(std::isfinite(v) ? std::clamp(std::lround(v), -(1l << 30), 1l << 30)
                                                          : 0);
    };
    Key k{};
    k.texture = tex.id();
    k.version = tex.version();
    k.u0 = q(p.uvMin.x, tex.width());
    k.v0 = q(p.uvMin.y, tex.height());
    k.u1 = q(p.uvMax.x, tex.width());
    k.v1 = q(p.uvMax.y, tex.height());
    k.width = static_cast<std::uint16_t>(p.width);
    k.height = static_cast<std::uint16_t>(p.height);
    k.flags = static_cast<std::uint8_t>((p.flipX ? 1 : 0) | (p.flipY ? 2 : 0) |
                                        (tex.filterMode == FilterMode::Point ? 4 : 0) | (p.repeat ? 8 : 0));
    k.tint = {p.tint.r, p.tint.g, p.tint.b, 255};
    return k;
}

SDL_Texture* ImageCache::Get(const Texture2D& texture, const ImagePart& part) {
    if (part.width <= 0 || part.height <= 0 || part.width > kMaxSide || part.height > kMaxSide)
        return nullptr;
    Key key = MakeKey(texture, part);
    if (const auto* hit = store_.Find(key)) return hit->texture;
    // Made from the quantised bounds, so that the picture is the same whichever part of the
    // quantum asked for it first.
    ImagePart made = part;
    made.uvMin = {static_cast<float>(key.u0) / (kUvQuantum * static_cast<float>(texture.width())),
                  static_cast<float>(key.v0) / (kUvQuantum * static_cast<float>(texture.height()))};
    made.uvMax = {static_cast<float>(key.u1) / (kUvQuantum * static_cast<float>(texture.width())),
                  static_cast<float>(key.v1) / (kUvQuantum * static_cast<float>(texture.height()))};
    made.tint = key.tint;
    std::vector<Color32> pixels = Scale(texture, made);
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         part.width, part.height);
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex, nullptr, pixels.data(), part.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Copied at its own size, a picture is never resampled; turned, nearest pixels are several
    // times cheaper than smooth ones in the software renderer and look like the triangles did.
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    return store_.Insert(key, tex, pixels.size() * sizeof(Color32), {}).texture;
}

}  // namespace eng
