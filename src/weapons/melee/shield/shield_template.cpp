/*
 * Builds the shield with its three abilities and the wave projectile, and registers both by name.
 * An ability is known by its position: 0 is the charge, 1 the throw, 2 the wave. The lists in
 * ShieldWeaponData, ShieldColours and cont->Abilities follow that order, so reordering one means
 * reordering the others. The wave ability gets its projectile through ShieldWaves, which names the
 * template that RegisterShieldTemplates ties to BuildWave. DrawLook serves both the bare drawing
 * and the real weapon.
 */
#include "weapons/melee/shield/shield_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/projectile_template.h"
#include "weapons/kit/shapes.h"
#include "weapons/kit/timers.h"
#include "weapons/melee/shield/shield.h"

namespace game {

namespace {
// The look: a dark steel rim and boss, pale steel bands, a face in the ready ability's colour.
constexpr eng::Color kRim = eng::Color::Rgb8(70, 76, 92);
constexpr eng::Color kBand = eng::Color(0.86f, 0.89f, 0.95f, 0.55f);
constexpr eng::Color kBoss = eng::Color::Rgb8(196, 204, 220);
constexpr eng::Color kShine = eng::Color(1, 1, 1, 0.6f);
constexpr float kOutline = 0.035f;
// The abilities' colours.
constexpr eng::Color kGrowColour = eng::Color::Rgb8(255, 184, 40);
constexpr eng::Color kThrowColour = eng::Color::Rgb8(60, 210, 235);
constexpr eng::Color kWaveColour = eng::Color::Rgb8(255, 92, 170);

constexpr float kManiement = 700;
// Abilities: run, cooldown.
constexpr int kGrowTicks = 70, kGrowCooldown = 160;
// With these 120 ticks ShieldLaunch has 49 of free flight and up to 71 of pull before the forced
// catch.
constexpr int kThrowTicks = 120, kThrowCooldown = 160;
constexpr int kWaveTicks = 20, kWaveCooldown = 110;
constexpr float kThrowImpulse = 16;
// The wave: a light ring that flies straight, two of them in turn.
constexpr float kWaveImpulse = 10;
constexpr float kWaveMass = 0.3f;
constexpr float kWaveRadius = 0.7f;
constexpr int kWaveLife = 40;
constexpr int kWavePool = 2;

// Returns the face, the one sprite the controller recolours. It is 0.8 of the rim's diameter, so a
// ring a tenth of the diameter wide stays visible round it.
eng::SpriteRenderer* DrawLook(eng::World& w, eng::GameObject& parent) {
    const float d = shield::kRadius * 2;
    AddSpritePart(w, parent, {"Rim", eng::Sprite::Circle(d).WithOutline(kOutline), kRim, {}, 2});
    auto* face = AddSpritePart(w, parent, {"Face", eng::Sprite::Circle(d * 0.8f), kGrowColour, {}, 3});
    // The bands are as long as the face is wide and only 0.55 opaque, so the ready colour shows
    // through them.
    AddSpriteParts(w, parent,
                   {{"BandUp", eng::Sprite::Box({0.22f, d * 0.8f}), kBand, {}, 4},
                    {"BandAcross", eng::Sprite::Box({d * 0.8f, 0.22f}), kBand, {}, 4},
                    {"Boss", eng::Sprite::Circle(0.5f).WithOutline(kOutline), kBoss, {}, 5},
                    {"Shine", eng::Sprite::Circle(0.16f), kShine, {-0.08f, 0.08f, 0}, 6}});
    return face;
}

// The projectile kit supplies the moving body; what is added here is its look and its tint. The
// radius of 0.7 makes it 1.4 across, close to the ring drawn at 1.45, while the halo at 2 reaches
// past it.
eng::GameObject* BuildWave(eng::World& w) {
    const kit::ProjectileRoot made = kit::BuildProjectile(w, {.name = kShieldWaveTemplate,
                                                              .mass = kWaveMass,
                                                              .radius = kWaveRadius,
                                                              .damage = shield::kWaveDamage,
                                                              .lifeTicks = kWaveLife});
    Effect& effect = *made.root.effect;
    auto* root = made.root.object;
    const auto foreground = [](eng::SpriteRenderer* s) {
        s->sortingLayerName = "Foreground";
        return s;
    };
    // A team-coloured ring round a pale core: round, so that it reads the same whichever way it
    // flies.
    auto* halo =
        foreground(AddSpritePart(w, *root, {"Halo", eng::Sprite::Circle(2), eng::style::kTeam[0], {}, 6}));
    kit::TintByTeamSeeThrough(effect, *halo, 0.45f);
    auto* ring = foreground(AddSpritePart(
        w, *root, {"Ring", eng::Sprite::Circle(1.45f).WithOutline(0.2f), eng::style::kTeam[0], {}, 7}));
    TintByTeam(effect, *ring);
    // The core isn't tinted by team: it keeps kWaveColour, the colour the shield's face shows
    // while the wave is the ready ability.
    foreground(AddSpritePart(w, *root, {"Core", eng::Sprite::Circle(0.8f), kWaveColour, {}, 8}));
    // A stream of sparks behind it, in the team's colour.
    auto* ps = kit::AddSparks(*root, {.rate = 110,
                                      .lifetime = {0.15f, 0.3f},
                                      .speed = {0, 1.2f},
                                      .size = {0.15f, 0.3f},
                                      .endSize = 0.15f,
                                      .radius = 0.6f});
    ps->colorOverLifetimeEnabled = true;
    // Pairs of alpha and time: a spark starts at 0.85 and has faded to nothing at the end of its
    // life.
    ps->colorOverLifetime.alphaKeys = {{0.85f, 0}, {0, 1}};
    TintByTeam(effect, *ps);
    return root;
}
}  // namespace

const WeaponData& ShieldWeaponData() {
    // Read by column: the wave, number 2, runs 20 ticks, cools down for 110 and has the third
    // colour.
    static const WeaponData data{{kGrowTicks, kThrowTicks, kWaveTicks},
                                 {kGrowCooldown, kThrowCooldown, kWaveCooldown},
                                 {kGrowColour, kThrowColour, kWaveColour}};
    return data;
}

const ColorSheme& ShieldColours() {
    static const ColorSheme colours{{kGrowColour, kThrowColour, kWaveColour}};
    return colours;
}

const ParticleConteneur& ShieldWaves() {
    static const ParticleConteneur waves{{std::string(kShieldWaveTemplate)}};
    return waves;
}

void DrawShield(eng::World& w, eng::GameObject& parent) {
    DrawLook(w, parent);
}

eng::GameObject* BuildShield(eng::World& w) {
    const WeaponRoot root =
        BuildWeaponRoot(w, {.name = kShieldTemplate, .mass = shield::kMass, .angularDrag = 1.5f});
    auto* round = root.object->AddComponent<eng::CircleCollider2D>();
    round->SetRadius(shield::kRadius);
    root.body->SetMass(shield::kMass);
    eng::SpriteRenderer* face = DrawLook(w, *root.object);
    auto* col = AddContact(*root.object, {.damage = shield::kDamage,
                                          .chocpowerWeapon = 3,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 5,
                                          .chocpowerSmallMember = 4});

    // Made before the abilities, because the charge and the throw each keep a pointer to it.
    auto* cont = root.object->AddComponent<ShieldCont>();
    auto* grow = AddAbility<ShieldGrow>(*root.object);
    grow->shield = cont;
    grow->rbshield = root.body;
    grow->grow = eng::SoundBank::Get("explosion");
    grow->speedDash = shield::kChargeSpeed;
    grow->ExpandRatio = shield::kExpandRatio;
    auto* thrown = AddAbility<ShieldLaunch>(*root.object);
    thrown->shield = cont;
    thrown->rbshield = root.body;
    thrown->Launch = eng::SoundBank::Get("whoosh");
    thrown->speedLaunch = kThrowImpulse;
    thrown->newMass = shield::kFlightMass;
    thrown->telep = root.object->AddComponent<teleportable>();
    // Off while the shield is held; ShieldLaunch switches it on for the flight and off again at
    // the catch.
    thrown->telep->SetEnabled(false);
    auto* wave = AddAbility<InstantReUsed>(*root.object, &ShieldWaves());
    wave->arme = root.object;
    wave->rb = root.body;
    wave->SpawnPoint = &root.object->transform();
    wave->shot = eng::SoundBank::Get("attack");
    wave->bullets.resize(kWavePool);
    wave->SpeedBullet = kWaveImpulse;
    wave->num = -1;

    // No single ability is passed here, unlike for the scythe; the controller finds the drawn one
    // through AbilityFor, in the Abilities array filled below.
    BindController(*cont, root, {.data = &ShieldWeaponData(), .indicator = face, .contact = col});
    cont->colSch = &ShieldColours();
    // The array's length is ShieldCont::kAbilityCount, which is also the bound of the random draw,
    // so a fourth ability means raising that count too.
    cont->Abilities = {grow, thrown, wave};
    cont->Rb = root.body;
    cont->maniement = kManiement;
    return root.object;
}

void RegisterShieldTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kShieldTemplate), BuildShield);
    world.RegisterTemplate(std::string(kShieldWaveTemplate), BuildWave);
}

}  // namespace game
