/*
 * Builds two templates, the katana and the slash wave it throws, and registers both by name. The
 * katana's builder adds to the shared weapon root a second hinge, a throw point, a contact part
 * and a fire that stays with the weapon, then hands the controller and the ability to
 * BindController. The wave is a separate object that the ability is told of by the template name
 * in KatanaEffects, while the fire is reached directly through the controller's pointer.
 */
#include "weapons/melee/katana/katana_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/ball.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"
#include "weapons/melee/katana/katana.h"

namespace game {

namespace {
// The look: a pale blade (blue-white when ready, white once used), a black guard with a gold
// rim, a dark wrapped grip.
constexpr eng::Color kReady = eng::Color::Rgb8(170, 215, 255);
constexpr eng::Color kGuard = eng::Color::Rgb8(30, 30, 36);
constexpr eng::Color kGold = eng::Color::Rgb8(226, 180, 70);
constexpr eng::Color kWrap = eng::Color::Rgb8(50, 40, 70);
constexpr float kOutline = 0.035f;

// Where the blade starts above the first grip, used by both the drawn outline and the collider, so
// that the two move together.
constexpr float kBladeBase = 0.25f;

constexpr int kThrowTicks = 10;
constexpr int kCooldownTicks = 90;
// Multiplied by the tick length in KatanaCont::AimForce: with a tick of 0.02 s, a unit aim would
// give a force of 1800 * 0.02 = 36.
constexpr float kManiment = 1800;
constexpr int kSlashPool = 2;
constexpr float kSlashSpeed = 7;

// Returns the blade's renderer because BuildKatana passes it to BindController as the indicator;
// DrawKatana needs the picture alone and drops it.
eng::SpriteRenderer* DrawParts(eng::World& w, eng::GameObject& parent) {
    // Curved, its edge on the right while it faces right.
    auto* blade = AddSpritePart(w, parent,
                                {"Blade",
                                 eng::Sprite::Polygon({{-0.08f, kBladeBase},
                                                       {0.1f, kBladeBase},
                                                       {0.16f, 1.4f},
                                                       {0.12f, 2.5f},
                                                       {-0.02f, katana::kTipHeight},
                                                       {-0.04f, 2.45f},
                                                       {-0.06f, 1.4f}})
                                     .WithOutline(kOutline),
                                 kReady,
                                 {},
                                 2});
    // The sorting orders put the grip (1) behind the blade (2), and the guard (3) with its rim (4)
    // over the blade's base.
    AddSpriteParts(
        w, parent,
        {{"Guard", eng::Sprite::Circle(0.42f).WithOutline(kOutline), kGuard, {0, 0.2f, 0}, 3},
         {"Rim", eng::Sprite::Circle(0.2f), kGold, {0, 0.2f, 0}, 4},
         {"Grip", eng::Sprite::Capsule({0.13f, 0.95f}).WithOutline(kOutline), kWrap, {0, -0.25f, 0}, 1}});
    return blade;
}

// The fire along the blade: sparks in the team's colour, for a moment at each use.
Effect* AddFire(eng::World& w, eng::GameObject& katanaRoot) {
    // 3.0 * 0.55 = 1.65, close to the middle of a blade that runs from 0.25 to 3.0.
    auto* fire = AddPoint(w, katanaRoot, "Fire", {0, katana::kTipHeight * 0.55f, 0});
    fire->SetLayer(layers::kAbility[0]);
    auto* effect = fire->AddComponent<Effect>();
    effect->GameObjlayer = {fire};
    auto* ps = fire->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.5f;
    ps->rateOverTime = 320;
    // Enough for the rate above: 320 a second, each living 0.45 s at most, keeps about 144 alive,
    // so the cap does not thin the sparks. Raise it along with the rate or the lifetime.
    ps->maxParticles = 260;
    ps->startLifetime = {0.2f, 0.45f};
    ps->startSpeed = {1, 3.5f};
    ps->startSize = {0.18f, 0.4f};
    ps->endSizeFactor = 0.1f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    TintByTeam(*effect, *ps);
    // The fire has to be put away, not destroyed, when its 35 ticks are over: KatanaCont keeps one
    // pointer to it and activates the same object at each use.
    fire->AddComponent<DestroyInTime>()->timeToDesactive = katana::kFireTicks;
    // Off until KatanaCont::activePower first shows it.
    fire->SetActive(false);
    return effect;
}
}  // namespace

const WeaponData& KatanaWeaponData() {
    // Static because BuildKatana passes its address on, so it has to outlive the call.
    static const WeaponData data{{kThrowTicks}, {kCooldownTicks}, {kReady}};
    return data;
}

const ParticleConteneur& KatanaEffects() {
    static const ParticleConteneur effects{{std::string(kKatanaSlashTemplate)}};
    return effects;
}

void DrawKatana(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent);
}

eng::GameObject* BuildKatana(eng::World& w) {
    // The box covers the blade and leaves out the guard and grip: its height is 3.0 - 0.25 = 2.75
    // and its centre (3.0 + 0.25) * 0.5 = 1.625, so it spans 0.25 to 3.0.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kKatanaTemplate,
                                                .mass = 0.9f,
                                                .angularDrag = 1.5f,
                                                .boxSize = {0.24f, katana::kTipHeight - kBladeBase},
                                                .boxOffset = {0, (katana::kTipHeight + kBladeBase) * 0.5f}});
    auto* blade = DrawParts(w, *root.object);
    auto* second = root.object->AddComponent<eng::HingeJoint2D>();
    // At -0.45 the anchor lies within the drawn grip, which is centred at -0.25. Just the anchor
    // is set here; KatanaCont::OnBound connects the hinge to the second hand.
    second->SetAnchor({0, katana::kSecondGrip});
    // Thrown from the guard, so that a wave aimed at an enemy meets it at its height.
    auto* tip = AddPoint(w, *root.object, "Throw", {0, 0.4f, 0});

    auto* col = AddContact(*root.object, {.damage = katana::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 5,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<KatanaCont>();
    cont->hj2 = second;
    cont->rbKatana = root.body;
    cont->maniment = kManiment;
    cont->fire = AddFire(w, *root.object);
    auto* slash = AddAbility<InstantReUsed>(*root.object, &KatanaEffects());
    slash->arme = root.object;
    slash->rb = root.body;
    slash->SpawnPoint = &tip->transform();
    slash->shot = eng::SoundBank::Get("whoosh");
    // Sets the number of slots only; no wave is built at this point.
    slash->bullets.resize(kSlashPool);
    slash->SpeedBullet = kSlashSpeed;
    slash->num = -1;
    // Comes last, since it takes the finished ability, indicator and contact part.
    BindController(*cont, root,
                   {.data = &KatanaWeaponData(), .ability = slash, .indicator = blade, .contact = col});
    return root.object;
}

eng::GameObject* BuildKatanaSlash(eng::World& w) {
    // A streak of the team's colour that cuts the enemy parts it passes through.
    const EffectRoot slash = BuildEffectRoot(w, {.name = kKatanaSlashTemplate, .startsInactive = false});
    auto* root = slash.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.25f);
    // Without gravity the wave does not sink on its way, and the frozen rotation below keeps it
    // from being spun.
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    auto* cc = root->AddComponent<eng::CircleCollider2D>();
    cc->SetRadius(0.6f);
    // A trigger reports overlaps without pushing back, which lets the wave go through the parts it
    // cuts.
    cc->SetTrigger(true);
    // Drawn white as a neutral start; TintByTeam is what ties its colour to the team.
    auto* wave = AddSpritePart(
        w, *root,
        {"Wave", eng::Sprite::Capsule({0.36f, 1.6f}).WithOutline(0.03f), eng::Color::White(), {}, 7});
    TintByTeam(*slash.effect, *wave);
    auto* hit = root->AddComponent<ColisionAera>();
    hit->DAMAGE = katana::kSlashDamage;
    hit->ContactRed = hit->ContactGreen = hit->ContactPurple = true;
    slash.effect->colAera = {hit};
    // Unlike the ice cream's scoop, the wave gets no ball part to end it on contact, so this limit
    // of 40 ticks is what ends it.
    kit::EndsByItself(*root, katana::kSlashTicks);
    // Turned off by hand once its parts are in place, because the root was asked not to start
    // inactive.
    root->SetActive(false);
    return root;
}

void RegisterKatanaTemplates(eng::World& world) {
    // Hands over the builders without running them. The names are string views, hence the copies
    // into strings.
    world.RegisterTemplate(std::string(kKatanaTemplate), BuildKatana);
    world.RegisterTemplate(std::string(kKatanaSlashTemplate), BuildKatanaSlash);
}

}  // namespace game
