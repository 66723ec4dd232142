/*
 * Builds the blade weapon and its trail in code and registers both under their template names. One
 * drawing routine serves both the bare picture and the playable object, which adds a body, a
 * contact part, the controller and the dash. The weapon data and the effect list are function
 * statics, so the pointers handed out during building stay valid for the whole program. The trail
 * is a separate object that the dash reaches through the effect list.
 */
#include "weapons/melee/dagger/dagger_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/timers.h"
#include "weapons/melee/dagger/dagger.h"

namespace game {

namespace {
// The look: a single-edged blade in the colour of the next stage, a dark iron guard, a wrapped
// grip and a brass pommel.
constexpr eng::Color kFirstStage = eng::Color::Rgb8(150, 220, 255);
constexpr eng::Color kSecondStage = eng::Color::Rgb8(255, 150, 60);
constexpr eng::Color kIron = eng::Color::Rgb8(70, 74, 86);
constexpr eng::Color kWrap = eng::Color::Rgb8(88, 52, 40);
constexpr eng::Color kBrass = eng::Color::Rgb8(214, 170, 70);
constexpr float kOutline = 0.03f;

// The blade, from the guard to the tip; its edge is on the right while it faces right.
constexpr float kBladeBase = 0.2f;
// The collider is derived from this and kBladeBase, so changing either moves the picture and the
// hit box together.
constexpr float kTipHeight = 1.42f;

// Must stay above DaggerDash::kThrowTick, 19: the dash counts down and throws on that exact count,
// so a shorter run would brake without having thrown.
constexpr int kDashTicks = 22;
constexpr int kCooldownTicks = 50;

constexpr float kMass = 0.35f;
constexpr float kAimForce = 3;
constexpr float kDashPush = 2;

// The whole picture; the blade, returned, is the indicator.
eng::SpriteRenderer* DrawParts(eng::World& w, eng::GameObject& parent) {
    // The outline is lopsided, with the back straight at -0.09 and the edge bulging to 0.14, which
    // is what makes the controller's flipX visible.
    auto* blade = AddSpritePart(w, parent,
                                {"Blade",
                                 eng::Sprite::Polygon({{-0.09f, kBladeBase},
                                                       {0.12f, kBladeBase},
                                                       {0.14f, 0.85f},
                                                       {0.06f, 1.22f},
                                                       {0, kTipHeight},
                                                       {-0.09f, 1.12f}})
                                     .WithOutline(kOutline),
                                 kFirstStage,
                                 {},
                                 2});
    AddSpriteParts(
        w, parent,
        {{"Guard",
          eng::Sprite::RoundedBox({0.46f, 0.1f}, 0.04f).WithOutline(kOutline),
          kIron,
          {0, 0.16f, 0},
          4},
         {"Grip", eng::Sprite::Capsule({0.11f, 0.42f}).WithOutline(kOutline), kWrap, {0, -0.06f, 0}, 1},
         {"Pommel", eng::Sprite::Circle(0.15f).WithOutline(kOutline), kBrass, {0, -0.3f, 0}, 4}});
    return blade;
}
}  // namespace

const WeaponData& DaggerWeaponData() {
    // The colours are indexed by the controller's numberOfUlt, so their order is the stage order
    // and their number should match DaggerCont::kStages.
    static const WeaponData data{{kDashTicks}, {kCooldownTicks}, {kFirstStage, kSecondStage}};
    return data;
}

const ParticleConteneur& DaggerEffects() {
    static const ParticleConteneur effects{{std::string(kDaggerTrailTemplate)}};
    return effects;
}

void DrawDagger(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent);
}

eng::GameObject* BuildDagger(eng::World& w) {
    // The box covers the blade alone: 1.42 - 0.2 = 1.22 tall and centred at (1.42 + 0.2) / 2 =
    // 0.81, so it runs from the guard to the tip and leaves the grip and pommel without a
    // collider.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kDaggerTemplate,
                                                .mass = kMass,
                                                .angularDrag = 1.5f,
                                                .boxSize = {0.24f, kTipHeight - kBladeBase},
                                                .boxOffset = {0, (kTipHeight + kBladeBase) * 0.5f}});
    auto* blade = DrawParts(w, *root.object);

    auto* col = AddContact(*root.object, {.damage = dagger::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 4,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<DaggerCont>();
    cont->rbDagger = root.body;
    cont->maniment = kAimForce;
    auto* dash = AddAbility<DaggerDash>(*root.object, &DaggerEffects());
    // Act returns at once without this link, and it is also how the dash reaches the list of
    // bodies, the stage counter and the cooldown.
    dash->dagger = cont;
    // The same sprite goes to BindController as the indicator, so the white painted after the
    // second stage lasts until the ready colour is shown again.
    dash->sp = blade;
    dash->dash = eng::SoundBank::Get("dash");
    // Act multiplies this by 5, so the push on the blade is 10 per unit of ability aim, against 3
    // for the ordinary aim force.
    dash->maniment = kDashPush;
    BindController(*cont, root,
                   {.data = &DaggerWeaponData(), .ability = dash, .indicator = blade, .contact = col});
    return root.object;
}

eng::GameObject* BuildDaggerTrail(eng::World& w) {
    // No Effect: the dash binds nothing on its trail, which only shows and puts itself away.
    auto* root = w.CreateObject(std::string(kDaggerTrailTemplate));
    root->SetLayer(layers::kAbility[0]);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    // A bright ribbon of streaks left behind the blade at the speed of the dash.
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.2f;
    // At 420 a second and a life of at most 0.4 s, about 168 particles are alive at once, so the
    // cap of 300 does not cut the ribbon short.
    ps->rateOverTime = 420;
    ps->maxParticles = 300;
    ps->startLifetime = {0.25f, 0.4f};
    ps->startSpeed = {0, 0.5f};
    ps->startSize = {0.3f, 0.46f};
    ps->startColor = eng::Color::Rgb8(255, 255, 255);
    ps->startColor2 = eng::Color::Rgb8(200, 235, 255);
    ps->endSizeFactor = 0.25f;
    ps->colorOverLifetimeEnabled = true;
    // Each pair is alpha, then time: opaque at birth, 0.6 at half life, clear at the end. The
    // trail keys below follow the same order.
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0.6f, 0.5f}, {0, 1}};
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.9f;
    ps->trailWidth = 1;
    ps->trailColor.alphaKeys = {{0.95f, 0}, {0.45f, 0.5f}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    // Longer than the 22-tick run, so the streak lingers for about 12 ticks after the dash instead
    // of vanishing with it.
    root->AddComponent<DestroyInTime>()->timeToDesactive = dagger::kTrailTicks;
    // Left switched off so that the SetActive(true) in DaggerDash::OnActivated is what starts it,
    // on the first dash as on later ones.
    root->SetActive(false);
    return root;
}

void RegisterDaggerTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kDaggerTemplate), BuildDagger);
    world.RegisterTemplate(std::string(kDaggerTrailTemplate), BuildDaggerTrail);
}

}  // namespace game
