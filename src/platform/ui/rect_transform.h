// Interface layout: canvases and rectangles anchored to their parent.
//
// A Canvas on a root object is a screen-space layer of the interface, drawn over the world in
// sortingOrder. Its units are reference pixels: the canvas is scaled so that the whole 1280x720
// reference fits the screen, and the screen's extra room goes to its longer side (a 20:9 phone
// is wider, a 4:3 or 800x600 window taller), so a layout made for the reference keeps its
// places and never overlaps or leaves the screen, on a phone and on a desktop. Every interface object carries
// a RectTransform: anchors (0..1 of the parent's rectangle; min and max apart stretch it), a pivot, and
// sizeDelta; the object's Transform gives the anchored position (local x, y), rotation and scale, so the
// usual move and scale tweens work on interface objects too. The UiSystem computes the rectangles once per
// frame before drawing and handling pointers; read them after that.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"

namespace eng {

class RectTransform : public Behaviour<RectTransform> {
  public:
    RectTransform() { AddRole(kRoleRectTransform); }

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const { return transform().localPosition(); }
    void SetAnchoredPosition(Vec2 p);
    // Pins to one anchor point of the parent (e.g. {0, 1}: the top left corner).
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    // Fills the parent, inset by a margin on every side.
    void Stretch(float margin = 0);

    // Results of the last layout pass: the rectangle in this object's own frame (origin at the
    // pivot) and the map from that frame to device pixels.
    Rect2 rect() const { return rect_; }
    const Affine2& localToDevice() const { return localToDevice_; }
    // Screen point (bottom-left origin) to this object's frame, and back.
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;
    bool ContainsScreenPoint(Vec2 screen) const { return rect_.Contains(ScreenToLocal(screen)); }
    // The rectangle's size in canvas units.
    Vec2 size() const { return rect_.size(); }
    bool laidOut() const { return laidOut_; }
    // Device pixels per canvas unit of the canvas it was laid out on.
    float canvasScale() const { return canvasScale_; }

  private:
    friend class UiSystem;
    Rect2 rect_{};
    Affine2 localToDevice_{};
    float canvasScale_ = 1;
    bool laidOut_ = false;
};

class Canvas : public Behaviour<Canvas> {
  public:
    Canvas() { Live().push_back(this); }
    Canvas(const Canvas& o)
        : Behaviour<Canvas>(o), sortingOrder(o.sortingOrder), referenceResolution(o.referenceResolution) {
        Live().push_back(this);
    }
    ~Canvas() override;
    // Every canvas that exists, in creation order (the UiSystem lays them out without
    // searching every object each frame).
    static std::vector<Canvas*>& Live();

    int sortingOrder = 0;
    Vec2 referenceResolution{1280, 720};

    // Device pixels per canvas unit at the last layout.
    float scaleFactor() const { return scale_; }

  private:
    friend class UiSystem;
    float scale_ = 1;
};

// Lays children out in a grid of fixed cells, row by row from the top left, with a fixed
// number of columns; the object's height grows to fit the rows (a vertical grid for scroll
// views).
class GridLayoutGroup : public Behaviour<GridLayoutGroup> {
  public:
    GridLayoutGroup() { AddRole(kRoleLayoutGroup); }

    Vec2 cellSize{100, 100};
    Vec2 spacing{10, 10};
    float padding = 10;
    int columns = 3;

    // Places the active children; called by the UiSystem before the children are laid out.
    void Arrange();
};

}  // namespace eng
