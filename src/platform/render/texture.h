// A writable texture: RGBA pixels that code sets and then applies; sprites can show it.
// Owned by shared_ptr (sprites and code share it); the drawing device keeps its own copy on
// the GPU side and refreshes it after Apply. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace eng {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return Color::Rgb8(r, g, b, a); }
};

enum class FilterMode { Point, Bilinear };

class Texture2D {
  public:
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel (0, 0) is the bottom left, as the game addresses textures.
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void Fill(Color c);
    // Makes the device upload the pixels before the texture is next drawn.
    void Apply() { ++version_; }

    FilterMode filterMode = FilterMode::Point;

    // For drawing devices: pixels in rows from the top, and a number that grows with Apply.
    const std::vector<Color32>& rowsFromTop() const { return pixels_; }
    std::uint64_t version() const { return version_; }
    std::uint64_t id() const { return id_; }

  private:
    int width_, height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

// Colour over a 0..1 range from colour keys and alpha keys, blended linearly.
struct Gradient {
    struct ColorKey {
        Color color;
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };
    std::vector<ColorKey> colorKeys{{Color::White(), 0}, {Color::White(), 1}};
    std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

    Color Evaluate(float t) const;
    static Gradient TwoColors(Color from, Color to);
};

}  // namespace eng
