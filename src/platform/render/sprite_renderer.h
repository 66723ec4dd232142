// Sprites: procedural shapes (box, rounded box, circle, capsule, triangle, polygon, vertical
// gradient) or a writable texture, with colour, alpha, flips, sorting and a tiled mode.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace eng {

enum class SpriteShape { Box, RoundedBox, Circle, Capsule, Triangle, Polygon, Gradient, Texture };

// What a sprite looks like, in local units (size 1 x 1 fills one world unit at scale 1).
struct Sprite {
    SpriteShape shape = SpriteShape::Box;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};       // 0..1 of the size: the point at the object's position
    float cornerRadius = 0;       // RoundedBox
    std::vector<Vec2> points;     // Polygon (convex, relative to the pivot)
    Color bottomColor, topColor;  // Gradient (multiplied by the renderer's colour)
    std::shared_ptr<Texture2D> texture;
    // Dark rim around the shape, in local units (0: none).
    float outline = 0;
    Color outlineColor{0.094f, 0.094f, 0.141f, 1};

    static Sprite Box(Vec2 size = {1, 1});
    // Corner radius and outline from the style when not given.
    static Sprite RoundedBox(Vec2 size, float radius = -1);
    static Sprite Circle(float diameter = 1);
    // A stadium: round ends on the longer axis.
    static Sprite Capsule(Vec2 size);
    static Sprite Triangle(Vec2 size = {1, 1});
    static Sprite Polygon(std::vector<Vec2> points);
    static Sprite VerticalGradient(Color bottom, Color top, Vec2 size = {1, 1});
    static Sprite FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100);
    Sprite WithOutline(float width) const {
        Sprite s = *this;
        s.outline = width;
        return s;
    }
};

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public Behaviour<SpriteRenderer, Renderer> {
  public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Tiled mode: the area covered by repeating the sprite, in local units.
    Vec2 size{1, 1};

    Rect2 bounds() const override;
    void Draw(RenderContext& ctx) override;
    bool OpaqueCover(const RenderContext& ctx, PixelRect& cover) const override;

  private:
    void DrawShape(RenderContext& ctx, const Affine2& m, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                   bool repeat = false) const;
    Vec2 Extent() const;
};

}  // namespace eng
