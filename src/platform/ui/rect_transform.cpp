/*
 * Maps points between the screen and a rectangle's frame, keeps the list of live canvases and
 * arranges grids. The point maps rely on the last layout pass, while Arrange only sets anchors,
 * sizes and positions, which take effect in the pass that follows.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>

namespace eng {

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3 lp = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, lp.z});
}

void RectTransform::Stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // With the anchors at the parent's corners, sizeDelta is added to the parent's size: a margin
    // of 10 gives -20, 10 for each side.
    sizeDelta = {-2 * margin, -2 * margin};
    SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    // Device pixels run down from the top of the screen.
    Vec2 device{screen.x, static_cast<float>(Screen::height()) - screen.y};
    return localToDevice_.Inverse().Apply(device);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    Vec2 d = localToDevice_.Apply(local);
    return {d.x, static_cast<float>(Screen::height()) - d.y};
}

std::vector<Canvas*>& Canvas::Live() {
    static std::vector<Canvas*> live;
    return live;
}

Canvas::~Canvas() {
    // Without this the list would keep a pointer to a destroyed canvas.
    std::erase(Live(), this);
}

void GridLayoutGroup::Arrange() {
    int cols = std::max(1, columns);
    int i = 0;
    for (auto* child : transform().children()) {
        GameObject* o = child->gameObject();
        // Skipped before i advances, so a hidden child leaves no hole.
        if (!o->activeSelf()) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        // With three columns and the default sizes, i = 4 is row 1, column 1, at (120, -120).
        int row = i / cols, col = i % cols;
        rt->SetAnchor({0, 1});
        rt->pivot = {0, 1};
        rt->sizeDelta = cellSize;
        rt->SetAnchoredPosition({padding + static_cast<float>(col) * (cellSize.x + spacing.x),
                                 -(padding + static_cast<float>(row) * (cellSize.y + spacing.y))});
        ++i;
    }
    if (auto* self = GetComponent<RectTransform>()) {
        // Rounds up: 7 children in 3 columns make 3 rows, 340 high with the defaults.
        int rows = (i + cols - 1) / cols;
        float h = 2 * padding + static_cast<float>(rows) * cellSize.y +
                  static_cast<float>(std::max(0, rows - 1)) * spacing.y;
        // Content stretches across; only its height follows the rows.
        if (std::fabs(self->anchorMax.y - self->anchorMin.y) < 1e-6f) self->sizeDelta.y = h;
    }
}

}  // namespace eng
