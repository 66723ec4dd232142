// Small drawing helpers shared by the arena's pieces (ground, hazards, blocks, survival course): a
// sprite on an object, a child that only draws, a lighter or darker shade, an outline width. Pieces
// draw in the arena's "Default" layer, behind the fighters (whose parts start at order -3).
#pragma once

#include <algorithm>
#include <string>

#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"

namespace game::pieces {

inline constexpr int kOrderBack = -7;
inline constexpr int kOrderBody = -5;
inline constexpr int kOrderFront = -4;

inline eng::SpriteRenderer* Draw(eng::GameObject* o, eng::Sprite s, eng::Color c, int order) {
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->sprite = std::move(s);
    sr->color = c;
    sr->sortingOrder = order;
    return sr;
}

inline eng::GameObject* Picture(eng::World& w, eng::GameObject* parent, eng::Vec2 local, eng::Sprite s,
                                eng::Color c, int order, const char* name = "Picture") {
    auto* o = w.CreateObject(name, parent);
    o->SetLayer(parent->layer());
    o->transform().SetLocalPosition(local);
    Draw(o, std::move(s), c, order);
    return o;
}

inline eng::Color Shade(eng::Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// Outline width for a shape whose smaller side is thin.
inline float Outline(float thin) {
    return std::min(0.25f, thin * 0.5f * eng::style::kOutlineFraction);
}

}  // namespace game::pieces
