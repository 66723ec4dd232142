/*
 * Assembles two templates in code: the sword with its physics, drawing, damage and dash
 * components, and the particle trail its dash leaves. BuildSword creates the components first and
 * then wires their pointers, because SwordCont and SwordDash refer to each other and share the
 * gauge's sprite renderer. Tuning data and the effect list are function-local statics, so every
 * sword points to the same instances. Both templates are authored on team 0 layers, and the trail
 * is found by its registered name.
 */
#include "weapons/framework/sword_template.h"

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
#include "weapons/framework/sword.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"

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
// Half the width for both the drawn blade and the collider, so changing it changes reach as well
// as looks; the full width is 0.24.
constexpr float kBladeHalfWidth = 0.12f;
constexpr float kShoulder = 2.45f;
// Where the gauge's frame sits on the blade, so the gauge runs along the fuller.
constexpr eng::Vec3 kGaugeFrame{0, 1.55f, 0};

constexpr int kDashTicks = 14;
constexpr int kCooldownTicks = 110;

// Creates one drawn child. It copies the parent's layer at this moment, so the parent's layer has
// to be set before its parts are made; a later change to the parent is not passed on here.
eng::GameObject* Part(eng::World& w, eng::GameObject* parent, const char* name, eng::Sprite sprite,
                      eng::Color color, eng::Vec3 at, int order) {
    auto* o = w.CreateObject(name, parent);
    o->SetLayer(parent->layer());
    o->transform().SetLocalPosition(at);
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->color = color;
    sr->sortingOrder = order;
    return o;
}

// The last argument of each part is its sorting order: the grip (1) lies under the blade (2), the
// edge (3) over the blade, and guard and pommel (4) over both. The edge strip covers only the
// right half, from x = 0.02 to 0.7 * 0.12 = 0.084, and its slanted top stays near the line of the
// point.
void DrawSword(eng::World& w, eng::GameObject* root) {
    const float b = kBladeBase, h = kBladeHalfWidth;
    Part(w, root, "Blade",
         eng::Sprite::Polygon({{-h, b}, {h, b}, {h, kShoulder}, {0, sword::kTipHeight}, {-h, kShoulder}})
             .WithOutline(kOutline),
         kSteel, {}, 2);
    Part(w, root, "Edge",
         eng::Sprite::Polygon({{0.02f, b}, {h * 0.7f, b}, {h * 0.7f, kShoulder}, {0.02f, 2.62f}}), kEdge, {},
         3);
    Part(w, root, "Guard", eng::Sprite::RoundedBox({0.62f, 0.14f}, 0.06f).WithOutline(kOutline), kGold,
         {0, 0.22f, 0}, 4);
    Part(w, root, "Grip", eng::Sprite::Capsule({0.12f, 0.5f}).WithOutline(kOutline), kLeather, {0, -0.02f, 0},
         1);
    Part(w, root, "Pommel", eng::Sprite::Circle(0.17f).WithOutline(kOutline), kGold, {0, -0.3f, 0}, 4);
}
}  // namespace

// Each list holds one entry, so index 0 is the sword's sole ability. A second ability needs an
// entry in all three lists, as WeaponData::HasAbility requires.
const WeaponData& SwordWeaponData() {
    static const WeaponData data{{kDashTicks}, {kCooldownTicks}, {eng::style::kAccent}};
    return data;
}

const ParticleConteneur& SwordEffects() {
    // Holds a template name rather than an object, so the trail must be registered under that name
    // before it can be instantiated.
    static const ParticleConteneur effects{{std::string(kSwordTrailTemplate)}};
    return effects;
}

eng::GameObject* BuildSword(eng::World& w) {
    auto* root = w.CreateObject(std::string(kSwordTemplate));
    // Set before DrawSword and the gauge frame, which copy the root's layer.
    root->SetLayer(layers::kWeapon[0]);
    root->SetTag("arme");

    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(1.0f);
    rb->SetAngularDrag(1.5f);
    auto* blade = root->AddComponent<eng::BoxCollider2D>();
    // The box runs from the blade's base to its tip: its height is the difference of the two and
    // its centre their mean. Grip and pommel lie below it and have no collider of their own.
    blade->SetSize({kBladeHalfWidth * 2, sword::kTipHeight - kBladeBase});
    blade->SetOffset({0, (sword::kTipHeight + kBladeBase) * 0.5f});
    auto* hinge = root->AddComponent<eng::HingeJoint2D>();
    // The joint turns about the root's origin, which lies inside the grip. The connected body is
    // not set in the template.
    hinge->SetAnchor({0, 0});

    DrawSword(w, root);
    // The frame holds the gauge's place on the blade, so DrawSwordGauge can work on the child's
    // transform without having to know that offset.
    auto* frame = w.CreateObject("GaugeFrame", root);
    frame->SetLayer(root->layer());
    frame->transform().SetLocalPosition(kGaugeFrame);
    auto* gauge = Part(w, frame, "Gauge", eng::Sprite::Box({0.07f, 1}), eng::style::kAccent, {}, 5);
    auto* gaugeSprite = gauge->GetComponent<eng::SpriteRenderer>();
    DrawSwordGauge(gauge->transform(), 1);

    auto* col = root->AddComponent<CollisionWeapon>();
    col->DAMAGE = sword::kDamage;
    col->chocpowerWeapon = 2;
    col->chocpowerTete = 3;
    col->chocpowerMember = 5;
    col->chocpowerSmallMember = 4;
    col->Arme_Data = &DefaultArmeObject();
    // Kept as a name; that template is registered by GiveImpactBurst on demand, not by
    // RegisterSwordTemplates.
    col->ColPartPrefab = std::string(kImpactBurstTemplate);

    auto* cont = root->AddComponent<SwordCont>();
    auto* dash = root->AddComponent<SwordDash>();
    // Starts disabled so that a freshly made sword is not dashing.
    dash->SetEnabled(false);
    dash->sword = cont;
    dash->rbSword = rb;
    dash->sp = gaugeSprite;
    dash->dashSound = eng::SoundBank::Get("whoosh");
    dash->ListPrefabEffect = &SwordEffects();
    dash->speedDash = sword::kDashSpeed;

    cont->hj = hinge;
    cont->weapData = &SwordWeaponData();
    cont->DashAttack = dash;
    cont->sp = gaugeSprite;
    cont->colWeap = col;
    return root;
}

eng::GameObject* BuildSwordTrail(eng::World& w) {
    auto* root = w.CreateObject(std::string(kSwordTrailTemplate));
    root->SetLayer(layers::kAbility[0]);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    // A dense stream of soft dots left behind the blade reads as one streak.
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.35f;
    // At 260 particles a second living at most 0.32 s, about 83 exist at once, so the cap of 200
    // does not thin the stream.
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
    // The trail uses its own gradient instead of the particle colour, so ParticleColTeam has to
    // tint it separately. The white keys below are replaced by the team's colour, while the alpha
    // keys, fading from 0.85 through 0.35 to 0, are kept.
    ps->trailInheritsParticleColor = false;
    ps->trailColor.colorKeys = {
        {eng::Color::White(), 0}, {eng::Color::White(), 0.5f}, {eng::Color::White(), 1}};
    ps->trailColor.alphaKeys = {{0.85f, 0}, {0.35f, 0.6f}, {0, 1}};
    ps->sortingLayerName = "Foreground";

    auto* tint = root->AddComponent<ParticleColTeam>();
    tint->colTeam = &TeamColors();
    tint->ps = ps;
    auto* effect = root->AddComponent<Effect>();
    effect->GameObjlayer = {root};
    // The colourer must be listed here, since it learns its team through Effect.Init.
    effect->colTeam = {tint};
    // Shown only while a dash runs.
    root->SetActive(false);
    return root;
}

// Registers the pair together, because the sword's effect list refers to the trail by name.
void RegisterSwordTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kSwordTemplate), BuildSword);
    world.RegisterTemplate(std::string(kSwordTrailTemplate), BuildSwordTrail);
}

}  // namespace game
