// Interface graphics: images (panels, bars, icons, gauges with a fill amount) and texts.
// Drawn by the UiSystem in hierarchy order (parents under children) on each canvas.
#pragma once

#include <string>

#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"

namespace eng {

struct UiDrawContext {
    RenderDevice& device;
    MeshBuilder& mesh;
    const RectTransform& rect;
    float pixelsPerUnit;  // device pixels per canvas unit, with the object's scale
};

class Graphic : public Component {
  public:
    Graphic() { AddRole(kRoleGraphic); }

    Color color = Color::White();
    // Takes part in pointer hit tests.
    bool raycastTarget = true;

    virtual void DrawGraphic(UiDrawContext& ctx) = 0;
    // Colour multiplier set by a button's state (pressed, disabled).
    void SetTint(Color t) { tint_ = t; }
    Color tinted() const { return color * tint_; }

  private:
    Color tint_ = Color::White();
};

enum class ImageShape { Rect, Rounded, Circle };
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Behaviour<Image, Graphic> {
  public:
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 14;
    // Fill: 1 draws all; less draws that fraction from the left, the bottom, or clockwise from
    // the top (radial), when filled.
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    // A border inside the rectangle, in canvas units (0: none).
    float border = 0;
    Color borderColor = Color::Black();
    // Optional texture; shapes are drawn when none.
    std::shared_ptr<Texture2D> texture;

    void DrawGraphic(UiDrawContext& ctx) override;
};

// A picture made of sprites: the sprite renderers under `drawing` (a world object kept switched
// off, at the world's origin, unturned and unscaled), drawn in this rectangle's own units about its
// centre, lowest sorting order first, leaving out parts switched off below the drawing's root and
// tinted by the picture's colour. The same drawing can thus serve a world object and an icon.
class SpritePicture : public Behaviour<SpritePicture, Graphic> {
  public:
    SpritePicture() { raycastTarget = false; }
    Ref<GameObject> drawing;

    void DrawGraphic(UiDrawContext& ctx) override;
};

class Text : public Behaviour<Text, Graphic> {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 28;  // canvas units
    bool bold = false;
    bool outline = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    void DrawGraphic(UiDrawContext& ctx) override;
};

}  // namespace eng
