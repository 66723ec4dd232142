/*
 * Assembles a blaster weapon, its bolt and the bolt's closing particle burst as three world
 * templates that refer to each other by name. The weapon's effects list names the bolt, and
 * building a bolt instantiates the pop, so all three names have to be registered before a shot can
 * run its course. Damage sits on the bolt's trigger area, while the weapon carries the shooting
 * ability and the bolt pool.
 */
#include "demo_blaster.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/switches.h"
#include "weapons/kit/timers.h"

namespace kit_test {

namespace {

// One entry per list means one ability, number 0: it runs 4 ticks, cools down for 12 and shows the
// accent colour when ready. The controller is given this object's address, so it must be static.
const game::WeaponData& BlasterData() {
    static const game::WeaponData data{{4}, {12}, {eng::style::kAccent}};
    return data;
}

const game::ParticleConteneur& BlasterEffects() {
    static const game::ParticleConteneur list{{std::string(kBolt)}};
    return list;
}

eng::GameObject* BuildBlaster(eng::World& w) {
    const game::WeaponRoot root = game::BuildWeaponRoot(
        w, {.name = kBlaster, .mass = 0.5f, .boxSize = {0.3f, 1.2f}, .boxOffset = {0, 0.6f}});
    DrawKitBlaster(w, *root.object);
    auto* light = game::AddSpritePart(
        w, *root.object, {"Light", eng::Sprite::Circle(0.18f), eng::style::kAccent, {0, 0.35f, 0}, 3});
    auto* muzzle = game::AddPoint(w, *root.object, "Muzzle", {0, 1.3f, 0});

    auto* shot = game::AddAbility<game::InstanteProjectil>(*root.object, &BlasterEffects());
    shot->arme = root.object;
    shot->rb = root.body;
    // The muzzle sits at y 1.3, just beyond the barrel's end at 0.6 + 1.2 / 2 = 1.2.
    shot->SpawnPoint = &muzzle->transform();
    shot->shot = eng::SoundBank::Get("bip");
    // The pool size caps the bolts in flight. A pull and release plus the cooldown take about 14
    // ticks, so three shots need 42, less than a bolt's 50, and the pool can run dry.
    shot->bullets.resize(kBlasterPool);
    shot->SpeedBullet = 12;
    shot->Recoil = true;
    shot->recoilForce = 20;
    shot->parentWeap = false;

    auto* cont = root.object->AddComponent<KitBlasterCont>();
    game::BindController(*cont, root, {.data = &BlasterData(), .ability = shot, .indicator = light});
    return root.object;
}

eng::GameObject* BuildPop(eng::World& w) {
    auto* root = w.CreateObject(std::string(kPop));
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->looping = false;
    // With no steady emission and no looping, the 12 particles at time 0 are all that one
    // activation emits.
    ps->rateOverTime = 0;
    ps->bursts = {{0, 12}};
    ps->startLifetime = {0.15f, 0.3f};
    ps->startSpeed = {2, 5};
    ps->startSize = {0.1f, 0.2f};
    // 15 ticks of 0.02 s make 0.3 s, the longest particle lifetime above; a shorter time would cut
    // the burst off.
    root->AddComponent<game::DestroyInTime>()->timeToDesactive = 15;
    root->SetActive(false);
    return root;
}

eng::GameObject* BuildBolt(eng::World& w) {
    const game::EffectRoot bolt = game::BuildEffectRoot(w, {.name = kBolt, .startsInactive = false});
    auto* root = bolt.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.5f);
    rb->SetGravityScale(0);
    rb->SetBullet(true);
    auto* c = root->AddComponent<eng::CircleCollider2D>();
    c->SetRadius(0.25f);
    c->SetTrigger(true);
    auto* glow = root->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::Sprite::Capsule({0.7f, 0.3f});
    glow->sortingOrder = 6;

    auto* area = root->AddComponent<game::ColisionAera>();
    area->DAMAGE = kBoltDamage;
    // Authored to hit team 0's enemies; binding turns it to the owner's.
    area->ContactRed = area->ContactGreen = area->ContactPurple = true;
    // The effect has to list the area for binding to reach its team flags.
    bolt.effect->colAera = {area};
    game::TintByTeam(*bolt.effect, *glow);

    root->AddComponent<game::DestroyInTime>()->timeToDesactive = kBoltLife;
    auto* end = root->AddComponent<game::activeWhenDesactivate>();
    // The pop starts as the bolt's child but must outlive it, so it ends up without a parent once
    // the bolt is gone.
    end->ObjectActivable = w.Instantiate(kPop, root);
    end->rot_0 = true;
    return root;
}

}  // namespace

// Shared by the weapon template and the family entry, so both show the same barrel; its size and
// centre match the collision box in BuildBlaster.
void DrawKitBlaster(eng::World& w, eng::GameObject& parent) {
    game::AddSpritePart(w, parent,
                        {"Barrel",
                         eng::Sprite::RoundedBox({0.3f, 1.2f}, 0.1f).WithOutline(0.035f),
                         eng::Color::Rgb8(90, 100, 120),
                         {0, 0.6f, 0},
                         2});
}

void RegisterKitBlaster(eng::World& world) {
    world.RegisterTemplate(std::string(kBlaster), BuildBlaster);
    world.RegisterTemplate(std::string(kBolt), BuildBolt);
    world.RegisterTemplate(std::string(kPop), BuildPop);
}

}  // namespace kit_test
