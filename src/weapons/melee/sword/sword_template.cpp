/*
 * Assembles the sword and its dash trail as two separate objects that the world can create by
 * name. The sword is built from the root outwards: body and box, pictures, gauge, contact part,
 * then controller and ability, which are handed pointers to the pieces made before them.
 * BindController comes last because it takes the finished ability, gauge and contact. The dash
 * reaches its trail only through the template name in SwordEffects.
 */
#include "weapons/melee/sword/sword_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/impact_burst.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/melee/sword/sword.h"

namespace game {

namespace {
// The look: a pale steel blade with a bright edge, a gold guard, a leather grip.
constexpr eng::Color kSteel = eng::Color::Rgb8(196, 206, 222);
constexpr eng::Color kEdge = eng::Color::Rgb8(240, 246, 255);
constexpr eng::Color kGold = eng::Color::Rgb8(232, 176, 48);
constexpr eng::Color kLeather = eng::Color::Rgb8(112, 70, 44);
constexpr float kOutline = 0.035f;

// The blade's body: from the guard to the tip.
constexpr float kBladeBase = 0.28f;
constexpr float kBladeHalfWidth = 0.12f;
constexpr float kShoulder = 2.45f;
// Where the gauge's frame sits on the blade, so the gauge runs along the fuller.
constexpr eng::Vec3 kGaugeFrame{0, 1.55f, 0};

constexpr int kDashTicks = 14;
constexpr int kCooldownTicks = 110;

}  // namespace

const WeaponData& SwordWeaponData() {
    // Built on the first call and kept for the whole run, so the address handed to BindController
    // stays valid. The ability runs for 14 ticks and cools down for 110.
    static const WeaponData data{{kDashTicks}, {kCooldownTicks}, {eng::style::kAccent}};
    return data;
}

const ParticleConteneur& SwordEffects() {
    static const ParticleConteneur effects{{std::string(kSwordTrailTemplate)}};
    return effects;
}

void DrawSword(eng::World& w, eng::GameObject& parent) {
    const float b = kBladeBase, h = kBladeHalfWidth;
    // The edge is a strip on one side of the centre line, from x 0.02 to 0.12 * 0.7 = 0.084, and
    // it stops at 2.62, short of the tip at 2.75, so the steel still frames it. The closing
    // numbers layer the parts, with the grip at 1 beneath the blade at 2.
    AddSpriteParts(
        w, parent,
        {{"Blade",
          eng::Sprite::Polygon({{-h, b}, {h, b}, {h, kShoulder}, {0, sword::kTipHeight}, {-h, kShoulder}})
              .WithOutline(kOutline),
          kSteel,
          {},
          2},
         {"Edge",
          eng::Sprite::Polygon({{0.02f, b}, {h * 0.7f, b}, {h * 0.7f, kShoulder}, {0.02f, 2.62f}}),
          kEdge,
          {},
          3},
         {"Guard",
          eng::Sprite::RoundedBox({0.62f, 0.14f}, 0.06f).WithOutline(kOutline),
          kGold,
          {0, 0.22f, 0},
          4},
         {"Grip", eng::Sprite::Capsule({0.12f, 0.5f}).WithOutline(kOutline), kLeather, {0, -0.02f, 0}, 1},
         {"Pommel", eng::Sprite::Circle(0.17f).WithOutline(kOutline), kGold, {0, -0.3f, 0}, 4}});
}

eng::GameObject* BuildSword(eng::World& w) {
    // The box covers the blade alone: it is 0.24 wide and 2.75 - 0.28 = 2.47 high, centred at
    // (2.75 + 0.28) / 2 = 1.515, so it spans 0.28 to 2.75. Change the base or the tip and both
    // size and offset follow.
    const WeaponRoot root =
        BuildWeaponRoot(w, {.name = kSwordTemplate,
                            .angularDrag = 1.5f,
                            .boxSize = {kBladeHalfWidth * 2, sword::kTipHeight - kBladeBase},
                            .boxOffset = {0, (sword::kTipHeight + kBladeBase) * 0.5f}});
    DrawSword(w, *root.object);
    // The frame fixes the gauge's place on the blade, which leaves the gauge's own transform free
    // for DrawSwordGauge to change.
    auto* frame = AddPoint(w, *root.object, "GaugeFrame", kGaugeFrame);
    auto* gauge =
        AddSpritePart(w, *frame, {"Gauge", eng::Sprite::Box({0.07f, 1}), eng::style::kAccent, {}, 5});
    // A new sword shows a full bar before any cooldown has run.
    DrawSwordGauge(gauge->transform(), 1);

    auto* col = AddContact(*root.object, {.damage = sword::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 5,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<SwordCont>();
    auto* dash = AddAbility<SwordDash>(*root.object, &SwordEffects());
    dash->sword = cont;
    dash->rbSword = root.body;
    // This is the same renderer that BindController receives as the indicator, so the dash and the
    // cooldown draw on one bar.
    dash->sp = gauge;
    dash->dashSound = eng::SoundBank::Get("whoosh");
    dash->speedDash = sword::kDashSpeed;
    BindController(*cont, root,
                   {.data = &SwordWeaponData(), .ability = dash, .indicator = gauge, .contact = col});
    return root.object;
}

eng::GameObject* BuildSwordTrail(eng::World& w) {
    const EffectRoot effect = BuildEffectRoot(w, {.name = kSwordTrailTemplate});
    auto* root = effect.object;
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    // A dense stream of soft dots left behind the blade reads as one streak.
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.35f;
    // At 260 dots a second living at most 0.32 s, about 83 are alive at once, well under the cap
    // of 200, so the stream is not cut short.
    ps->rateOverTime = 260;
    ps->maxParticles = 200;
    ps->startLifetime = {0.2f, 0.32f};
    ps->startSpeed = {0, 0.3f};
    ps->startSize = {0.16f, 0.26f};
    ps->endSizeFactor = 0.15f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.9f, 0}, {0, 1}};
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.8f;
    ps->trailWidth = 0.9f;
    // The ribbons take their colour and fade from the trailColor keys below, apart from the dots,
    // which fade through colorOverLifetime.
    ps->trailInheritsParticleColor = false;
    ps->trailColor.colorKeys = {
        {eng::Color::White(), 0}, {eng::Color::White(), 0.5f}, {eng::Color::White(), 1}};
    ps->trailColor.alphaKeys = {{0.85f, 0}, {0.35f, 0.6f}, {0, 1}};
    ps->sortingLayerName = "Foreground";

    TintByTeam(*effect.effect, *ps);
    return root;
}

void RegisterSwordTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kSwordTemplate), BuildSword);
    // The name must be the one SwordEffects lists, since that is how the dash's effect is looked
    // up.
    world.RegisterTemplate(std::string(kSwordTrailTemplate), BuildSwordTrail);
}

}  // namespace game
