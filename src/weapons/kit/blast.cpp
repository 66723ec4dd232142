/*
 * Builds explosion effects in steps: BuildBlast makes the root with its damaging trigger area and
 * timer, then AddSparks and AddTeamRing decorate it. Both need the effect as well as the object
 * from that root, because their colourers are registered in the effect through TintByTeam.
 */
#include "weapons/kit/blast.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/timers.h"

namespace game {
namespace kit {

namespace {
constexpr const char* kFront = "Foreground";
constexpr eng::Color kCore{1, 0.97f, 0.85f, 0.9f};
}  // namespace

EffectRoot BuildBlast(eng::World& w, const BlastDef& def) {
    const EffectRoot blast = BuildEffectRoot(w, {.name = def.name});
    blast.object->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    auto* zone = blast.object->AddComponent<eng::CircleCollider2D>();
    zone->SetRadius(def.radius);
    zone->SetTrigger(true);
    auto* area = blast.object->AddComponent<ColisionAera>();
    area->DAMAGE = def.damage;
    // The three other teams, as seen from team 0, for which templates are authored.
    area->ContactRed = area->ContactGreen = area->ContactPurple = true;
    blast.effect->colAera = {area};
    blast.object->AddComponent<DestroyInTime>()->timeToDesactive = def.ticks;
    return blast;
}

void AddSparks(eng::World& w, const EffectRoot& blast, const SparksDef& def) {
    auto* ps = blast.object->AddComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.1f;
    // With no steady rate and no looping, the single burst at time 0 is the whole emission:
    // def.count sparks per play.
    ps->rateOverTime = 0;
    ps->bursts = {{0, def.count}};
    ps->shape = eng::EmitShape::Circle;
    ps->radius = def.radius;
    ps->startLifetime = def.lifetime;
    ps->startSpeed = def.speed;
    ps->startSize = def.size;
    ps->drag = 2.5f;
    ps->endSizeFactor = 0.15f;
    ps->colorOverLifetimeEnabled = true;
    // Each pair is alpha, then share of the lifetime: a spark living 0.6 is still at 0.9 after 0.3
    // and reaches 0 at its end.
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0.9f, 0.5f}, {0, 1}};
    ps->sortingLayerName = kFront;
    TintByTeam(*blast.effect, *ps);
    auto* core = AddSpritePart(w, *blast.object, {"Core", eng::Sprite::Circle(def.core), kCore, {}, 8});
    core->sortingLayerName = kFront;
}

eng::SpriteRenderer* AddTeamRing(eng::World& w, const EffectRoot& blast, float diameter) {
    auto* ring =
        AddSpritePart(w, *blast.object, {"Ring", eng::Sprite::Circle(diameter), eng::style::kTeam[0], {}, 7});
    ring->sortingLayerName = kFront;
    // TintByTeam has just set the opaque colours; this swaps in the see-through ones, so it must
    // follow that call.
    TintByTeam(*blast.effect, *ring)->colTeam = &SeeThroughTeamColors();
    return ring;
}

}  // namespace kit
}  // namespace game
