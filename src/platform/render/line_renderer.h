// Line renderers: a strip through points that code sets each frame, with a width from start
// to end and colours from start to end (or a gradient). In local space (useWorldSpace off)
// the points and the width follow the object's transform, which is how a wide line makes a
// sky gradient behind an arena.
#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace eng {

class LineRenderer : public Behaviour<LineRenderer, Renderer> {
  public:
    bool useWorldSpace = true;
    bool loop = false;
    // Round ends when above zero (the count itself only matters as on/off here).
    int numCapVertices = 0;
    float startWidth = 0.1f, endWidth = 0.1f, widthMultiplier = 1;
    Color startColor = Color::White(), endColor = Color::White();
    // Used instead of the start and end colours when set.
    bool useGradient = false;
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n) { positions_.resize(static_cast<std::size_t>(std::max(0, n))); }
    void SetPosition(int index, Vec3 p) {
        if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = p;
    }
    Vec3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vec3{};
    }
    void SetPositions(std::vector<Vec3> points) { positions_ = std::move(points); }
    const std::vector<Vec3>& positions() const { return positions_; }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    Rect2 bounds() const override;
    void Draw(RenderContext& ctx) override;
    // A straight opaque line of even width along an axis of the screen (a sky's gradient) covers
    // its box, less a pixel at its sides.
    bool OpaqueCover(const RenderContext& ctx, PixelRect& cover) const override;

  private:
    std::vector<Vec3> positions_;
    std::vector<Vec2> pts_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

// Where a text's anchor point lies on its box.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
Vec2 AnchorFraction(TextAnchor a);  // 0..1 from the top left

// Text in the world (scores, names, floating numbers). Its line height in world units is
// characterSize x fontSize / 10, times the object's scale.
class TextMesh : public Behaviour<TextMesh, Renderer> {
  public:
    std::string text;
    float characterSize = 1;
    int fontSize = 13;
    bool bold = true;
    bool outline = true;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Color color = Color::White();

    float LineHeight() const;
    Rect2 bounds() const override;
    void Draw(RenderContext& ctx) override;
};

}  // namespace eng
