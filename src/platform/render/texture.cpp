/*
 * Stores texture pixels as bytes and evaluates colour gradients. Callers address rows from the
 * bottom while storage runs from the top, so SetPixel and GetPixel both turn y over. Writing
 * pixels leaves the version alone; Apply has to follow for a device to notice.
 */
#include "platform/render/texture.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<std::uint64_t> gNextTextureId{1};
// Clamping keeps the cast in range, and adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(math::Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

Color32 Color32::From(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Sizes below 1 become 1, so GetPixel has a pixel to return. The pixel count uses the clamped
// members, which must stay declared before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_ * height_)),
      id_(gNextTextureId++) {}

// Writes outside are dropped, whereas GetPixel reads the nearest edge pixel. In a texture 4 high,
// y = 0 is stored row 3.
void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>((height_ - 1 - y) * width_ + x)] = Color32::From(c);
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>((height_ - 1 - y) * width_ + x)].ToColor();
}

void Texture2D::Fill(Color c) {
    auto v = Color32::From(c);
    for (auto& p : pixels_) p = v;
}

// Keys must be in ascending time; outside their range the nearest end key holds. Between keys at
// 0.2 and 0.6, t = 0.3 blends by 0.25.
Color Gradient::Evaluate(float t) const {
    t = math::Clamp01(t);
    Color c = Color::White();
    if (!colorKeys.empty()) {
        c = colorKeys.front().color;
        if (t >= colorKeys.back().time)
            c = colorKeys.back().color;
        else
            for (std::size_t i = 1; i < colorKeys.size(); ++i)
                if (t <= colorKeys[i].time) {
                    auto& k0 = colorKeys[i - 1];
                    auto& k1 = colorKeys[i];
                    float span = k1.time - k0.time;
                    c = t <= k0.time ? k0.color
                                     : Color::Lerp(k0.color, k1.color, span > 0 ? (t - k0.time) / span : 1);
                    break;
                }
    }
    float a = 1;
    if (!alphaKeys.empty()) {
        a = alphaKeys.front().alpha;
        if (t >= alphaKeys.back().time)
            a = alphaKeys.back().alpha;
        else
            for (std::size_t i = 1; i < alphaKeys.size(); ++i)
                if (t <= alphaKeys[i].time) {
                    auto& k0 = alphaKeys[i - 1];
                    auto& k1 = alphaKeys[i];
                    float span = k1.time - k0.time;
                    a = t <= k0.time ? k0.alpha
                                     : math::Lerp(k0.alpha, k1.alpha, span > 0 ? (t - k0.time) / span : 1);
                    break;
                }
    }
    // Alpha comes from the alpha keys alone, replacing that of the colour keys; TwoColors
    // therefore stores it in both.
    c.a = a;
    return c;
}

Gradient Gradient::TwoColors(Color from, Color to) {
    Gradient g;
    g.colorKeys = {{from, 0}, {to, 1}};
    g.alphaKeys = {{from.a, 0}, {to.a, 1}};
    return g;
}

}  // namespace eng
