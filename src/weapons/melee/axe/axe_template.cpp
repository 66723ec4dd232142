#include "weapons/melee/axe/axe_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_mask.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/blast.h"
#include "weapons/kit/growth.h"
#include "weapons/melee/axe/axe.h"

namespace game {

namespace {
// The look: a dark iron socket, a pale steel blade with a bright edge, an ash haft.
constexpr eng::Color kSteel = eng::Color::Rgb8(188, 198, 214);
constexpr eng::Color kEdge = eng::Color::Rgb8(244, 248, 255);
constexpr eng::Color kIron = eng::Color::Rgb8(72, 78, 92);
constexpr eng::Color kWood = eng::Color::Rgb8(150, 98, 56);
constexpr float kOutline = 0.035f;

// The smash needs its whole fall: a leap goes high, and the head may land well after the smash.
constexpr int kRunTicks = 100;
constexpr int kCooldownTicks = 160;
// How hard the aim pulls the axe round.
constexpr float kManiment = 2200;

// The blast: a trigger area that hurts the first enemy part it meets and pushes enemies out.
constexpr float kBlastRadius = 1.7f;
constexpr float kBlastPush = 90;

}  // namespace

const WeaponData& AxeWeaponData() {
    static const WeaponData data{{kRunTicks}, {kCooldownTicks}, {eng::style::kAccent}};
    return data;
}

const ParticleConteneur& AxeEffects() {
    static const ParticleConteneur effects{{std::string(kAxeBlastTemplate)}};
    return effects;
}

void DrawAxe(eng::World& w, eng::GameObject& parent) {
    const float y = axe::kHeadY;
    AddSpriteParts(
        w, parent,
        {{"Haft",
          eng::Sprite::Capsule({0.17f, axe::kHaftTop + 0.3f}).WithOutline(kOutline),
          kWood,
          {0, (axe::kHaftTop - 0.3f) * 0.5f, 0},
          1},
         {"Blade",
          eng::Sprite::Polygon({{0.3f, y - 0.3f}, {0.84f, y - 0.58f}, {0.9f, y + 0.58f}, {0.3f, y + 0.3f}})
              .WithOutline(kOutline),
          kSteel,
          {},
          2},
         {"Edge",
          eng::Sprite::Polygon(
              {{0.76f, y - 0.52f}, {0.84f, y - 0.58f}, {0.9f, y + 0.58f}, {0.82f, y + 0.5f}}),
          kEdge,
          {},
          3},
         {"Poll",
          eng::Sprite::Polygon({{-0.08f, y - 0.2f}, {-0.36f, y}, {-0.08f, y + 0.2f}}).WithOutline(kOutline),
          kIron,
          {},
          2},
         {"Socket",
          eng::Sprite::RoundedBox({0.42f, 0.72f}, 0.08f).WithOutline(kOutline),
          kIron,
          {0.1f, y, 0},
          3}});
}

eng::GameObject* BuildAxe(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kAxeTemplate,
                                                .mass = 1.1f,
                                                .angularDrag = 1.5f,
                                                .boxSize = {0.17f, axe::kHaftTop + 0.2f},
                                                .boxOffset = {0, (axe::kHaftTop - 0.2f) * 0.5f}});
    // The smash drives the axe down fast enough to pass through a thin wall.
    root.body->SetBullet(true);
    DrawAxe(w, *root.object);
    auto* gem = AddSpritePart(w, *root.object,
                              {"Gem",
                               eng::Sprite::Circle(0.2f).WithOutline(kOutline),
                               eng::style::kAccent,
                               {0.1f, axe::kHeadY, 0},
                               4});

    // The head: its blade is solid and hurts through the axe's contact part; its trigger, a
    // little larger, sets off the explosion.
    auto* head = AddPoint(w, *root.object, "AxeHead", {0.45f, axe::kHeadY, 0});
    auto* blade = head->AddComponent<eng::BoxCollider2D>();
    blade->SetSize({0.62f, 0.9f});
    blade->SetOffset({0.1f, 0});
    auto* trigger = head->AddComponent<eng::BoxCollider2D>();
    trigger->SetSize({1.05f, 1.35f});
    trigger->SetTrigger(true);

    auto* col = AddContact(*root.object, {.damage = axe::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 5,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<AxeCont>();
    cont->maniment = kManiment;
    cont->rbAxe = root.body;
    cont->head = head;
    auto* smash = AddAbility<AxeExplosion>(*root.object, &AxeEffects());
    smash->Axe = cont;
    smash->explosion = eng::SoundBank::Get("explosion");
    head->AddComponent<AxeCol>()->axeAbility = smash;
    BindController(*cont, root,
                   {.data = &AxeWeaponData(), .ability = smash, .indicator = gem, .contact = col});
    return root.object;
}

eng::GameObject* BuildAxeBlast(eng::World& w) {
    const EffectRoot blast = kit::BuildBlast(w, {.name = kAxeBlastTemplate,
                                                 .radius = kBlastRadius,
                                                 .damage = axe::kBlastDamage,
                                                 .ticks = axe::kBlastTicks});
    auto* push = blast.object->AddComponent<eng::PointEffector2D>();
    push->forceMagnitude = kBlastPush;
    push->colliderMask = EnemiesOfTeam0(layers::kBody);
    blast.effect->PointEff = {push};
    kit::AddSparks(w, blast, {.count = 56, .speed = {7, 16}, .size = {0.3f, 0.6f}});
    // A shock ring that swells over the blast's life.
    auto* swell = kit::AddTeamRing(w, blast)->gameObject()->AddComponent<explosionHitBox>();
    swell->tailleFixe = 0.8f;
    swell->Inc = (kBlastRadius * 2 - swell->tailleFixe) / axe::kBlastTicks;
    return blast.object;
}

void RegisterAxeTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kAxeTemplate), BuildAxe);
    world.RegisterTemplate(std::string(kAxeBlastTemplate), BuildAxeBlast);
}

}  // namespace game
