/*
 * Turns small definitions into drawn parts: a segment becomes one outlined capsule sprite under
 * its parent, and sparks become a particle system added to an existing object.
 */
#include "weapons/kit/shapes.h"

#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_template.h"

namespace game::kit {

eng::SpriteRenderer* AddSegment(eng::World& w, eng::GameObject& parent, const SegmentDef& def) {
    // From (0, 0) to (0, 2) at thickness 0.1 the angle is 90 - 90 = 0, the middle (0, 1) and the
    // length 2.1, so 0.05 past each point.
    const eng::Vec2 d = def.to - def.from;
    // The capsule stands along its own y.
    const float angle = std::atan2(d.y, d.x) * eng::kRad2Deg - 90;
    const eng::Vec2 mid = (def.from + def.to) * 0.5f;
    return AddSpritePart(
        w, parent,
        {def.name,
         eng::Sprite::Capsule({def.thickness, d.Length() + def.thickness}).WithOutline(def.outline),
         def.color,
         {mid.x, mid.y, 0},
         def.order,
         angle});
}

eng::ParticleSystem* AddSparks(eng::GameObject& obj, const SparksDef& def) {
    auto* ps = obj.AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = def.radius;
    // A burst of 12 gives no looping, a rate of 0 and 12 particles at time 0, whatever the rate
    // asked for.
    ps->looping = def.burst == 0;
    ps->rateOverTime = def.burst == 0 ? def.rate : 0;
    if (def.burst > 0) ps->bursts = {{0, def.burst}};
    ps->startLifetime = def.lifetime;
    ps->startSpeed = def.speed;
    ps->startSize = def.size;
    ps->startColor = def.from;
    ps->startColor2 = def.to;
    ps->gravityModifier = def.gravity;
    ps->drag = def.drag;
    ps->endSizeFactor = def.endSize;
    ps->sortingLayerName = "Foreground";
    return ps;
}

}  // namespace game::kit
