/*
 * Builds the lance and the two effects its abilities use, and registers the three builders by
 * name. BuildLance puts the picture, the ties, the contact, the controller and the abilities on
 * one root and binds the controller last, once the parts it points to exist. The abilities refer
 * to their effects by template name through the two effect lists, and BuildCharge makes the common
 * part of both effects. Run times, cooldowns, indicators and abilities are all ordered by ability
 * number, 0 the spark and 1 the orb, and must stay so.
 */
#include "weapons/melee/lance/lance_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"
#include "weapons/melee/lance/lance.h"

namespace game {

namespace {
// The look: a painted shaft, a steel tip, a steel vamplate carrying the two indicators.
constexpr eng::Color kShaft = eng::Color::Rgb8(230, 220, 200);
constexpr eng::Color kStripe = eng::Color::Rgb8(190, 40, 50);
constexpr eng::Color kSteel = eng::Color::Rgb8(190, 200, 216);
constexpr eng::Color kBolt = eng::Color::Rgb8(255, 240, 90);
constexpr float kOutline = 0.035f;
// 6.08, the tip's height in the upright picture; the orb's offset is negative because the lance
// itself lies along negative x.
constexpr float kTip = -LanceRotOrb::kTip.x;

// A thrown spark lives for kSparkTicks, 45, so it outlasts this run but is gone before the 90
// ticks of cooldown are over.
constexpr int kSparkRun = 10;
constexpr int kSparkCooldown = 90;
// Shared with the timer on the orb object, so that the spin and the visible orb both last 50
// ticks.
constexpr int kOrbRun = lance::kOrbTicks;
constexpr int kOrbCooldown = 130;
constexpr float kManiment = 1500;
constexpr int kSparkPool = 2;
constexpr float kSparkSpeed = 7;

struct Look {
    eng::SpriteRenderer* first = nullptr;
    eng::SpriteRenderer* second = nullptr;
    eng::GameObject* bolt = nullptr;
};

// Upright: the tip up, the first hand's tie at the origin.
Look DrawParts(eng::World& w, eng::GameObject& parent) {
    // 6.08 + 1.3 = 7.38. Centred at (6.08 - 1.3) / 2 = 2.39, the shaft runs from -1.3 to 6.08,
    // with the first hand at 0.
    const float length = kTip + lance::kButt;
    AddSpriteParts(
        w, parent,
        {{"Shaft",
          eng::Sprite::Capsule({0.22f, length}).WithOutline(kOutline),
          kShaft,
          {0, (kTip - lance::kButt) * 0.5f, 0},
          1},
         {"Stripe A", eng::Sprite::Box({0.23f, 0.16f}), kStripe, {0, 2.2f, 0}, 2},
         {"Stripe B", eng::Sprite::Box({0.23f, 0.16f}), kStripe, {0, 3.6f, 0}, 2},
         {"Tip",
          eng::Sprite::Polygon({{-0.16f, 0}, {0.16f, 0}, {0, 0.9f}}).WithOutline(kOutline),
          kSteel,
          {0, kTip - 0.8f, 0},
          3},
         {"Vamplate",
          eng::Sprite::Polygon({{-0.5f, 0}, {0.5f, 0}, {0.14f, 0.7f}, {-0.14f, 0.7f}}).WithOutline(kOutline),
          kSteel,
          {0, -0.35f, 0},
          3}});
    Look look;
    look.first = AddSpritePart(w, parent,
                               {"Indicator 0",
                                eng::Sprite::Circle(0.2f).WithOutline(0.03f),
                                LanceCont::kDark,
                                {-0.22f, -0.15f, 0},
                                4});
    look.second = AddSpritePart(w, parent,
                                {"Indicator 1",
                                 eng::Sprite::Circle(0.2f).WithOutline(0.03f),
                                 LanceCont::kDark,
                                 {0.22f, -0.15f, 0},
                                 4});
    // The sign hangs from a point of its own, so switching that one object shows or hides it
    // whole.
    look.bolt = AddPoint(w, parent, "ElectricSign", {0, 1.2f, 0});
    AddSpritePart(w, *look.bolt,
                  {"Bolt",
                   eng::Sprite::Polygon({{0.05f, 0.35f},
                                         {-0.15f, -0.02f},
                                         {0.02f, -0.02f},
                                         {-0.06f, -0.35f},
                                         {0.16f, 0.06f},
                                         {0, 0.06f}})
                       .WithOutline(0.02f),
                   kBolt,
                   {},
                   5});
    // Hidden until ShowPicked finds the orb drawn; a picture made by DrawLance has no controller
    // and keeps it hidden.
    look.bolt->SetActive(false);
    return look;
}

// A see-through ball of the team's colour crackling with sparks, with an area that hurts enemies.
EffectRoot BuildCharge(eng::World& w, std::string_view name, float radius, float damage) {
    const EffectRoot charge = BuildEffectRoot(w, {.name = name, .startsInactive = false});
    auto* root = charge.object;
    auto* cc = root->AddComponent<eng::CircleCollider2D>();
    cc->SetRadius(radius);
    // A trigger reports overlaps without pushing, so the charge passes through what it touches.
    cc->SetTrigger(true);
    auto* glow =
        AddSpritePart(w, *root, {"Glow", eng::Sprite::Circle(radius * 2), eng::Color::White(), {}, 7});
    kit::TintByTeamSeeThrough(*charge.effect, *glow, 0.6f);
    AddSpritePart(w, *root, {"Core", eng::Sprite::Circle(radius * 0.8f), eng::Color::White(), {}, 8});
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = radius;
    // At 120 a second and at most 0.25 s of life, about 30 sparks are alive at once, well below
    // the cap.
    ps->rateOverTime = 120;
    ps->maxParticles = 120;
    ps->startLifetime = {0.1f, 0.25f};
    ps->startSpeed = {2, 5};
    ps->startSize = {0.06f, 0.14f};
    ps->startColor = eng::Color::White();
    ps->startColor2 = kBolt;
    ps->sortingLayerName = "Foreground";
    auto* hit = root->AddComponent<ColisionAera>();
    hit->DAMAGE = damage;
    hit->ContactRed = hit->ContactGreen = hit->ContactPurple = true;
    charge.effect->colAera = {hit};
    return charge;
}
}  // namespace

const WeaponData& LanceWeaponData() {
    // Ability 0 runs 10 ticks and cools for 90, ability 1 runs 50 and cools for 130. Static,
    // because BuildLance hands its address to the binding of every lance.
    static const WeaponData data{
        {kSparkRun, kOrbRun}, {kSparkCooldown, kOrbCooldown}, {LanceCont::kReady, LanceCont::kReady}};
    return data;
}

const ParticleConteneur& LanceSparkEffects() {
    static const ParticleConteneur effects{{std::string(kLanceSparkTemplate)}};
    return effects;
}

const ParticleConteneur& LanceOrbEffects() {
    static const ParticleConteneur effects{{std::string(kLanceOrbTemplate)}};
    return effects;
}

void DrawLance(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent);
}

eng::GameObject* BuildLance(eng::World& w) {
    const float length = kTip + lance::kButt;
    // The box covers the same stretch as the shaft, but along x: centred at (1.3 - 6.08) / 2 =
    // -2.39, it runs from -6.08 to 1.3.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kLanceTemplate,
                                                .mass = 1.4f,
                                                .angularDrag = 1,
                                                // Weightless: held by its two ties near the butt,
                                                // it would hang its tip otherwise.
                                                .gravityScale = 0,
                                                .boxSize = {length, 0.24f},
                                                .boxOffset = {(lance::kButt - kTip) * 0.5f, 0},
                                                .hinge = false});
    // The picture upright, turned so that the tip points along negative x.
    auto* picture = AddPoint(w, *root.object, "Picture", {});
    // A quarter turn takes the upright tip from (0, 6.08) to (-6.08, 0), the very point where
    // LanceRotOrb shows the orb.
    picture->transform().SetLocalRotation(90);
    const Look look = DrawParts(w, *picture);
    // Sparks leave from the first hand's tie, so that one aimed at a near enemy meets it.
    auto* hand = AddPoint(w, *root.object, "Throw", {});

    eng::DistanceJoint2D* ties[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* tie = root.object->AddComponent<eng::DistanceJoint2D>();
        // The anchors lie at 0 and 0.9 along the lance, and this gap is the lever arm AimForce
        // works with.
        tie->anchor = {i == 0 ? 0 : lance::kSecondTie, 0};
        // Off, or the joint would take its length from where the bodies stand instead of the 0.05
        // set next.
        tie->autoConfigureDistance = false;
        tie->distance = 0.05f;
        ties[i] = tie;
    }

    auto* col = AddContact(*root.object, {.damage = lance::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 5,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<LanceCont>();
    // The order matters: OnBound gives hj1 the first hand, the one AimForce pushes along the aim.
    cont->hj1 = ties[0];
    cont->hj2 = ties[1];
    cont->Rb = root.body;
    cont->maniment = kManiment;
    cont->indicators = {look.first, look.second};
    cont->ElectricIndic = look.bolt;

    auto* spark = AddAbility<InstantReUsed>(*root.object, &LanceSparkEffects());
    spark->arme = root.object;
    spark->rb = root.body;
    spark->SpawnPoint = &hand->transform();
    spark->shot = eng::SoundBank::Get("whoosh");
    spark->bullets.resize(kSparkPool);
    spark->SpeedBullet = kSparkSpeed;
    spark->num = -1;
    auto* orb = AddAbility<LanceRotOrb>(*root.object, &LanceOrbEffects());
    orb->arme = root.object;
    orb->rb = root.body;
    orb->electricOrb = eng::SoundBank::Get("explosion");
    // The index is the ability number, and OrbRunning counts on the orb being at 1.
    cont->Abilities = {spark, orb};
    // Only ability 0 is bound here; the orb is reached through AbilityFor. No indicator is given,
    // since LanceCont colours its own two.
    BindController(*cont, root,
                   {.data = &LanceWeaponData(), .ability = spark, .indicator = nullptr, .contact = col});
    return root.object;
}

eng::GameObject* BuildLanceSpark(eng::World& w) {
    const EffectRoot spark = BuildCharge(w, kLanceSparkTemplate, 0.35f, lance::kSparkDamage);
    auto* rb = spark.object->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.2f);
    rb->SetGravityScale(0);
    kit::EndsByItself(*spark.object, lance::kSparkTicks);
    spark.object->SetActive(false);
    return spark.object;
}

eng::GameObject* BuildLanceOrb(eng::World& w) {
    // No body of its own: it rides on the lance's tip, and puts itself away after the spin.
    const EffectRoot orb = BuildCharge(w, kLanceOrbTemplate, 0.8f, lance::kOrbDamage);
    // The timer switches the orb off rather than destroying it, so OnActivated can show the same
    // object again.
    orb.object->AddComponent<DestroyInTime>()->timeToDesactive = lance::kOrbTicks;
    orb.object->SetActive(false);
    return orb.object;
}

// The names must match those in the effect lists, or the abilities would ask for a template that
// does not exist.
void RegisterLanceTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kLanceTemplate), BuildLance);
    world.RegisterTemplate(std::string(kLanceSparkTemplate), BuildLanceSpark);
    world.RegisterTemplate(std::string(kLanceOrbTemplate), BuildLanceOrb);
}

}  // namespace game
