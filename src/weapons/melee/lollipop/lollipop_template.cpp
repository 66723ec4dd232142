/*
 * Builds the lollipop and the three effect objects its ability uses, each as a template that a
 * world makes by name. RegisterLollipopTemplates ties the names to their builders, LollipopEffects
 * lists the effect names, and BuildLollipop hands that list to the ability. The look, the
 * colliders, the hitbox and the trail and charge effects are placed from kCandy and kCandyRadius,
 * so they move together when either changes. The weapon data and the effect list are function
 * statics because the built components are given their addresses.
 */
#include "weapons/melee/lollipop/lollipop_template.h"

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
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/growth.h"
#include "weapons/kit/projectile_template.h"
#include "weapons/melee/lollipop/lollipop.h"

namespace game {

namespace {
constexpr float kOutline = 0.035f;
constexpr eng::Color kStick = eng::Color::Rgb8(250, 248, 240);
// Drawn on the candy at build time and also given as the ready colour in LollipopWeaponData; the
// two have to agree for a new lollipop to look ready.
constexpr eng::Color kCandyReady = eng::Color::Rgb8(255, 96, 170);
constexpr float kCandy = lollipop::kCandyHeight;
constexpr float kCandyRadius = 0.6f;

constexpr float kMass = 0.5f;
constexpr float kManiment = 1500;
// A lunge, a 90-tick spin after it, and a little to spare.
constexpr int kRunTicks = 135, kCooldownTicks = 170;

constexpr float kBlastMass = 5;
constexpr float kBlastRadius = 0.5f;

// The candy's white swirl: one leaf across it.
eng::Sprite Swirl(float scale) {
    // Scaled to stay inside the disc it lies on. The farthest corner, (0.42, 0.14), is about 0.443
    // from the centre: at scale 1.35 that is 0.598, within the candy's 0.6, and at 1.1 it is
    // 0.487, within the blast's 0.5.
    const float s = scale;
    return eng::Sprite::Polygon({{-0.42f * s, -0.12f * s},
                                 {-0.1f * s, -0.2f * s},
                                 {0.3f * s, -0.05f * s},
                                 {0.42f * s, 0.14f * s},
                                 {0.1f * s, 0.2f * s},
                                 {-0.3f * s, 0.06f * s}});
}

struct LollipopLook {
    eng::SpriteRenderer* candy = nullptr;
    eng::SpriteRenderer* swirl = nullptr;
};

LollipopLook DrawLook(eng::World& w, eng::GameObject& parent) {
    // The stick is 2.8 long and centred at 1.2, so it runs from 0.2 below the grip to 2.6, the
    // candy's centre. The candy's higher sorting order hides the upper end.
    AddSpritePart(w, parent,
                  {"Stick",
                   eng::Sprite::Capsule({0.16f, kCandy + 0.2f}).WithOutline(kOutline),
                   kStick,
                   {0, (kCandy - 0.2f) * 0.5f, 0},
                   1});
    LollipopLook l;
    l.candy = AddSpritePart(w, parent,
                            {"Candy",
                             eng::Sprite::Circle(kCandyRadius * 2).WithOutline(kOutline),
                             kCandyReady,
                             {0, kCandy, 0},
                             2});
    l.swirl = AddSpritePart(w, parent, {"Swirl", Swirl(1.35f), eng::Color::White(), {0, kCandy, 0}, 3, 30});
    return l;
}

// The sign of speed sets the direction: positive values send the sparkles outwards, negative ones
// draw them in. The cap of 200 leaves room: at 240 a second and a life of at most 0.4 seconds,
// about 96 are alive at once.
eng::ParticleSystem* AddGlitter(Effect& effect, eng::GameObject& at, float rate, eng::MinMax speed) {
    auto* ps = at.AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = kCandyRadius;
    ps->rateOverTime = rate;
    ps->maxParticles = 200;
    ps->startLifetime = {0.2f, 0.4f};
    ps->startSpeed = speed;
    ps->startSize = {0.14f, 0.3f};
    ps->endSizeFactor = 0.1f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0.6f, 0.5f}, {0, 1}};
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.12f;
    ps->sortingLayerName = "Foreground";
    TintByTeam(effect, *ps);
    return ps;
}

const ColorSheme& GlowColours() {
    // AddGlow stores a pointer to this scheme, so it has to outlive the objects built. Half
    // opacity keeps what lies behind the glow visible.
    static const ColorSheme colours{
        {eng::style::kTeamLight[0].WithAlpha(0.5f), eng::style::kTeamLight[1].WithAlpha(0.5f),
         eng::style::kTeamLight[2].WithAlpha(0.5f), eng::style::kTeamLight[3].WithAlpha(0.5f)}};
    return colours;
}

eng::SpriteRenderer* AddGlow(eng::World& w, Effect& effect, eng::GameObject& at, float diameter) {
    auto* glow =
        AddSpritePart(w, at, {"Glow", eng::Sprite::Circle(diameter), eng::style::kTeamLight[0], {}, 0});
    glow->sortingLayerName = "Foreground";
    TintByTeam(effect, *glow)->colTeam = &GlowColours();
    return glow;
}

// Shown on the lollipop during the lunge: sparkles streaming off the candy in a team glow.
eng::GameObject* BuildTrail(eng::World& w) {
    const EffectRoot trail = BuildEffectRoot(w, {.name = kLollipopTrailTemplate});
    // The point repeats the candy's height, so the effect lies on the candy when its root is
    // placed at the grip.
    auto* candy = AddPoint(w, *trail.object, "OnCandy", {0, kCandy, 0});
    AddGlitter(*trail.effect, *candy, 240, {0, 1.5f});
    AddGlow(w, *trail.effect, *candy, kCandyRadius * 3.2f);
    return trail.object;
}

// Shown on the lollipop during the recoil: a glow swelling on the candy, sparkles drawn in.
eng::GameObject* BuildCharge(eng::World& w) {
    const EffectRoot charge = BuildEffectRoot(w, {.name = kLollipopChargeTemplate});
    auto* candy = AddPoint(w, *charge.object, "OnCandy", {0, kCandy, 0});
    // At 1 to 3 units a second inwards for 0.2 to 0.4 seconds, a sparkle covers 0.2 to 1.2 units.
    // The circle's radius is 0.6, so the fastest pass the centre.
    AddGlitter(*charge.effect, *candy, 160, {-3, -1});
    auto* glow = AddGlow(w, *charge.effect, *candy, kCandyRadius * 2);
    // The growth sits on the glow's own object, not on the point that also carries the sparkles.
    // The glow starts 1.2 across, the candy's own size.
    auto* swell = glow->gameObject()->AddComponent<expandT>();
    swell->grow = 0.0012f;
    return charge.object;
}

// The candy ball the recoil fires: it flies on its own and hurts the first enemy it strikes.
eng::GameObject* BuildBlast(eng::World& w) {
    const kit::ProjectileRoot made = kit::BuildProjectile(w, {.name = kLollipopBlastTemplate,
                                                              .mass = kBlastMass,
                                                              .gravityScale = 0.2f,
                                                              .radius = kBlastRadius,
                                                              .damage = lollipop::kBlastDamage,
                                                              .lifeTicks = lollipop::kBlastTicks});
    const EffectRoot& blast = made.root;
    auto* root = blast.object;
    // The drawn diameter is twice the collision radius, so the ball strikes where it is seen to.
    auto* ball = AddSpritePart(
        w, *root,
        {"Ball", eng::Sprite::Circle(kBlastRadius * 2).WithOutline(kOutline), eng::style::kTeam[0], {}, 6});
    ball->sortingLayerName = "Foreground";
    TintByTeam(*blast.effect, *ball);
    auto* swirl = AddSpritePart(w, *root, {"Swirl", Swirl(1.1f), eng::Color::White(), {}, 7, -20});
    swirl->sortingLayerName = "Foreground";
    AddGlitter(*blast.effect, *root, 150, {0, 1});
    return root;
}
}  // namespace

const WeaponData& LollipopWeaponData() {
    static const WeaponData data{{kRunTicks}, {kCooldownTicks}, {kCandyReady}};
    return data;
}

const ParticleConteneur& LollipopEffects() {
    // Entries are found by position, so their order must hold. Each name must also be registered
    // in RegisterLollipopTemplates.
    static const ParticleConteneur effects{{std::string(kLollipopTrailTemplate),
                                            std::string(kLollipopChargeTemplate),
                                            std::string(kLollipopBlastTemplate)}};
    return effects;
}

// The picture alone, with no body or colliders. The renderers DrawLook returns are dropped, as
// there is no controller to hand them to.
void DrawLollipop(eng::World& w, eng::GameObject& parent) {
    DrawLook(w, parent);
}

eng::GameObject* BuildLollipop(eng::World& w) {
    // The box covers the stick from the grip at 0 up to 2.0, where the candy's circle of radius
    // 0.6 around 2.6 begins.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kLollipopTemplate,
                                                .mass = kMass,
                                                .angularDrag = 1.5f,
                                                .boxSize = {0.16f, kCandy - kCandyRadius},
                                                .boxOffset = {0, (kCandy - kCandyRadius) * 0.5f}});
    const LollipopLook look = DrawLook(w, *root.object);
    auto* candy = root.object->AddComponent<eng::CircleCollider2D>();
    candy->SetRadius(kCandyRadius);
    candy->SetOffset({0, kCandy});
    auto* col = AddContact(*root.object, {.damage = lollipop::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 4,
                                          .chocpowerSmallMember = 4});

    // The hitbox: a trigger a little larger than the candy.
    auto* hitbox = AddPoint(w, *root.object, "Hitbox", {0, kCandy, 0});
    // A child of its own keeps this trigger apart from the solid candy collider on the root. Its
    // radius is 0.6 + 0.25 = 0.85, so a target enters it before touching the candy.
    auto* zone = hitbox->AddComponent<eng::CircleCollider2D>();
    zone->SetRadius(kCandyRadius + 0.25f);
    zone->SetTrigger(true);
    auto* hit = hitbox->AddComponent<LollipopHit>();
    hit->rb = root.body;
    // The component starts disabled, while the trigger collider itself is left enabled.
    hit->SetEnabled(false);

    auto* cont = root.object->AddComponent<LollipopCont>();
    // The ability and the controller refer to each other: grab is given cont here, and
    // BindController gives cont the ability. Both also get root.body, the weapon's one body.
    auto* grab = AddAbility<LollipopGrab>(*root.object, &LollipopEffects());
    grab->Lollip = cont;
    grab->rbLollip = root.body;
    grab->weapData = col;
    grab->dashAbility = eng::SoundBank::Get("dash");
    grab->prepShot = eng::SoundBank::Get("bip");
    grab->Shot = eng::SoundBank::Get("explosion");
    BindController(*cont, root, {.data = &LollipopWeaponData(), .ability = grab, .contact = col});
    cont->sp = {look.candy, look.swirl};
    cont->maniment = kManiment;
    cont->rbLollip = root.body;
    return root.object;
}

void RegisterLollipopTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kLollipopTemplate), BuildLollipop);
    world.RegisterTemplate(std::string(kLollipopTrailTemplate), BuildTrail);
    world.RegisterTemplate(std::string(kLollipopChargeTemplate), BuildCharge);
    world.RegisterTemplate(std::string(kLollipopBlastTemplate), BuildBlast);
}

}  // namespace game
