/*
 * Builds a blast object piece by piece under a projectile and returns pointers to the parts a
 * caller may want to adjust. Along the way the object, its damage area and its effector are
 * entered in the projectile's Effect, which is how they later get the owner's team. The parts
 * share def.ticks as their common lifetime.
 */
#include "weapons/kit/projectile_blast.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/team_mask.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/growth.h"
#include "weapons/kit/shapes.h"
#include "weapons/kit/timers.h"

namespace game::kit {

namespace {
// The team colours, see-through: the blast's glow shows what it covers.
const ColorSheme& GlowColours() {
    // Built once, on first use, from a copy of the team colours, so the originals keep their own
    // alpha. It has to be static because each glow holds a pointer to it.
    static const ColorSheme glow = [] {
        ColorSheme c = TeamColors();
        for (eng::Color& k : c.Colors) k.a = 0.45f;
        return c;
    }();
    return glow;
}
}  // namespace

ShotBlast AddShotBlast(eng::World& w, eng::GameObject& parent, Effect& effect, const ShotBlastDef& def) {
    ShotBlast b;
    b.object = AddPoint(w, parent, def.name, {});
    eng::GameObject& o = *b.object;
    o.SetLayer(layers::kAbility[0]);
    effect.GameObjlayer.push_back(&o);
    // A body of its own, so that the blast stays where it went off and its area meets bodies.
    auto* rb = o.AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::BodyType::Kinematic);
    auto* area = o.AddComponent<eng::CircleCollider2D>();
    area->SetRadius(0.5f);
    area->SetTrigger(true);
    auto* glow = o.AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::Sprite::Circle(1);
    glow->color = eng::Color(1, 1, 1, 0.45f);
    glow->sortingOrder = 9;
    TintByTeam(effect, *glow)->colTeam = &GlowColours();
    auto* grow = o.AddComponent<explosionHitBox>();
    grow->explose = area;
    // By default the scale grows from 1 by 0.15 a tick for 20 ticks, to about 4, which takes the
    // hit radius from 0.5 to about 2.
    grow->tailleFixe = def.startSize;
    grow->Inc = def.growth;
    // Without damage no area is made and b.area stays null. With it, the contact time is one tick
    // longer than the blast lasts, 21 for 20 ticks, so it cannot run out for a second hit.
    if (def.damage > 0) {
        b.area = o.AddComponent<ColisionAera>();
        b.area->DAMAGE = def.damage;
        b.area->ContactRed = b.area->ContactGreen = b.area->ContactPurple = true;
        // One hit per fighter per blast.
        b.area->DefaultTime = def.ticks + 1;
        b.area->RemoveCollider = true;
        effect.colAera.push_back(b.area);
    }
    // Any value but 0 makes an effector, a negative one too; otherwise b.push stays null. The mask
    // is only a start value for team 0, replaced through the PointEff list when the projectile is
    // bound.
    if (def.push != 0) {
        b.push = o.AddComponent<eng::PointEffector2D>();
        b.push->forceMagnitude = def.push;
        b.push->colliderMask = EnemiesOfTeam0(layers::kBody);
        effect.PointEff.push_back(b.push);
    }
    o.AddComponent<DestroyInTime>()->timeToDesactive = def.ticks;

    b.sparks = AddSparks(o, {.burst = def.sparks,
                             .lifetime = {0.2f, 0.45f},
                             .speed = {3, 8},
                             .size = {0.15f, 0.35f},
                             .from = def.hot,
                             .to = def.cool,
                             .drag = 3,
                             .endSize = 0.3f});
    // Switched off only after all parts are added and listed, so the blast waits complete until
    // its projectile shows it.
    o.SetActive(false);
    return b;
}

}  // namespace game::kit
