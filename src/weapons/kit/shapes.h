// Drawing helpers for weapon pictures and effects: rounded pieces between two points of the
// weapon's frame (a limb of a bow, a stock, a shaft), and particle sparks (a burst when the object
// is switched on, or a steady stream while it is on).
#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/render/particle_system.h"

namespace eng {
class World;
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game::kit {

struct SegmentDef {
    std::string_view name;
    eng::Vec2 from{}, to{};
    float thickness = 0.1f;
    eng::Color color = eng::Color::White();
    int order = 0;
    float outline = 0.03f;
};

// A capsule from `from` to `to` (with round ends past both), a child of parent on its layer.
eng::SpriteRenderer* AddSegment(eng::World& w, eng::GameObject& parent, const SegmentDef& def);

struct SparksDef {
    // Particles thrown at once when the object is switched on; 0: a steady stream of `rate`.
    int burst = 0;
    float rate = 0;
    eng::MinMax lifetime{0.15f, 0.35f};
    eng::MinMax speed{2, 6};
    eng::MinMax size{0.08f, 0.2f};
    eng::Color from = eng::Color::White(), to = eng::Color::White();
    float gravity = 0;
    float drag = 0;
    float endSize = 0.2f;
    // Round the object, up to this far.
    float radius = 0;
};

// Sparks on obj, drawn in front of the fighters.
eng::ParticleSystem* AddSparks(eng::GameObject& obj, const SparksDef& def);

}  // namespace game::kit
