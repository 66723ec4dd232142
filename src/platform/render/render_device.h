// The drawing device: the one place that turns triangles and text into pixels.
//
// Two kinds exist: the SDL device (window, or an off-screen software surface for screenshots
// and tests; see sdl_render_device.h) and the null device of headless runs, which keeps a
// screen size so that cameras, bounds and visibility work but rasterises nothing.
// Device coordinates are pixels with the origin at the top left and y down; everything above
// the device (cameras, input, UI) uses screen coordinates with the origin at the bottom left.
// Owned by the RenderSystem; called only from the main thread during drawing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng {

class Texture2D;

struct Vertex {
    Vec2 position;  // device pixels
    Color color;
    Vec2 uv;  // 0..1 on the bound texture; ignored without one
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Flat shapes that a device may draw from a cached picture instead of triangles.
enum class ShapeKind : std::uint8_t { Rect, RoundedRect, Circle, Capsule };

// A shape in device pixels: its outer box of size (length along its axis x thickness for a
// capsule, the diameter twice for a circle) centred on center and turned by degrees (the angle
// of its x axis in device pixels, y down). An outline of that many pixels runs along the inside
// of the edge in outlineColor, under the fill. A Rect is never turned and lies on whole pixels.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Rect;
    Vec2 center;
    Vec2 size;
    float cornerRadius = 0;  // RoundedRect
    float degrees = 0;
    Color fill;
    float outline = 0;
    Color outlineColor;
};

// A part of a texture laid over a quad of device pixels: corners[0..3] are where the part's
// bottom left, bottom right, top right and top left land. The part runs from uvMin to uvMax
// (0..1 of the texture, v down): (uvMin.x, uvMax.y) is its bottom left. Colours are multiplied
// by the tint. With repeat, coordinates beyond 0..1 show the texture again (a whole tiled
// sprite as one quad). A device copies an unturned quad on whole pixels (each corner rounded
// alike, so that quads sharing an edge meet without a gap or an overlap).
struct ImageDesc {
    const Texture2D* texture = nullptr;
    Vec2 corners[4];
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    Color tint = Color::White();
    bool repeat = false;
};

// How a string is set: pixel height of the font, weight, an optional dark outline in pixels.
struct TextStyle {
    int pixelSize = 24;
    bool bold = false;
    int outline = 0;
    Color outlineColor = Color::Black();
};

class RenderDevice {
  public:
    virtual ~RenderDevice() = default;

    // False for the null device: callers may skip building geometry.
    virtual bool rasterises() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void Clear(Color color) = 0;
    // Indexed triangles, optionally textured with a writable texture.
    virtual void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                               const Texture2D* texture = nullptr) = 0;
    // One shape, drawn over the triangles sent before it.
    virtual void DrawShape(const ShapeDesc& shape) = 0;
    // A textured quad, drawn over what was sent before it.
    virtual void DrawImage(const ImageDesc& image) = 0;
    // Draws a string with its anchor point (0..1 of the text's box, from the top left) at pos,
    // rotated by degrees counter-clockwise about that point.
    virtual void DrawText(std::string_view text, const TextStyle& style, Vec2 pos, Vec2 anchor, float degrees,
                          Color color) = 0;
    // Size in pixels of a string set in a style (a width estimate on the null device).
    virtual Vec2 MeasureText(std::string_view text, const TextStyle& style) = 0;
    // Restricts drawing to a rectangle; nothing restores the whole target.
    virtual void SetClip(std::optional<PixelRect> rect) = 0;

    // A rectangle of pixels that this shape, drawn by this device, leaves opaque whatever lay
    // under them; false when there is none worth knowing.
    virtual bool OpaqueCover(const ShapeDesc& /*shape*/, PixelRect& /*cover*/) const { return false; }
    // Rectangles that opaque drawing later in the frame covers wholly: what is drawn from now on
    // may leave the pixels inside them out (the picture is the same). Set before drawing what
    // lies under them; an empty list draws everything again.
    virtual void SetHidden(const std::vector<PixelRect>& /*rects*/) {}
    // Sends queued drawing to the target (and shows it in a window).
    virtual void Present() = 0;
    // Writes what has been drawn so far as a PNG; false (and a log line) on failure.
    virtual bool SavePng(const std::filesystem::path& file) = 0;
};

// The device of headless runs: a fixed screen size and no pixels.
class NullRenderDevice : public RenderDevice {
  public:
    NullRenderDevice(int width = 1280, int height = 720) : width_(width), height_(height) {}
    bool rasterises() const override { return false; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Clear(Color) override {}
    void DrawTriangles(const Vertex*, int, const int*, int, const Texture2D*) override {}
    void DrawShape(const ShapeDesc&) override {}
    void DrawImage(const ImageDesc&) override {}
    void DrawText(std::string_view, const TextStyle&, Vec2, Vec2, float, Color) override {}
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override {
        return {0.55f * static_cast<float>(style.pixelSize * static_cast<int>(text.size())),
                1.2f * static_cast<float>(style.pixelSize)};
    }
    void SetClip(std::optional<PixelRect>) override {}
    void Present() override {}
    bool SavePng(const std::filesystem::path&) override { return false; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

  private:
    int width_, height_;
};

}  // namespace eng
