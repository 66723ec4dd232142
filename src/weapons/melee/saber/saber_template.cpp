#include "weapons/melee/saber/saber_template.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/melee/saber/saber.h"

namespace game {

namespace {
// The look: a pale curved blade with a bright edge, a gold guard round a gem, a dark grip.
constexpr eng::Color kSteel = eng::Color::Rgb8(200, 210, 226);
constexpr eng::Color kEdge = eng::Color::Rgb8(242, 248, 255);
constexpr eng::Color kGold = eng::Color::Rgb8(226, 170, 46);
constexpr eng::Color kGrip = eng::Color::Rgb8(70, 44, 36);
constexpr float kOutline = 0.035f;

constexpr float kMass = 0.35f;
constexpr float kHalfWidth = 0.1f;

// One saber: the body, the hinge to its hand, the contact part, the gem and the flow.
struct Blade {
    eng::GameObject* object = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::HingeJoint2D* hinge = nullptr;
    CollisionWeapon* contact = nullptr;
    eng::SpriteRenderer* gem = nullptr;
    eng::GameObject* flow = nullptr;
};

// The picture, pointing up from the grip at parent's origin; returns the gem.
eng::SpriteRenderer* DrawBlade(eng::World& w, eng::GameObject& parent) {
    const float b = saber::kBladeBase, l = saber::kBladeLength, h = kHalfWidth;
    // A straight back and an edge that bulges out towards the tip, then sweeps back to the point.
    AddSpriteParts(
        w, parent,
        {{"Blade",
          eng::Sprite::Polygon({{-h, b},
                                {h, b},
                                {h + 0.07f, b + 0.55f * l},
                                {h + 0.05f, b + 0.82f * l},
                                {0.03f, b + 0.97f * l},
                                {-h * 0.5f, b + l},
                                {-h, b + 0.9f * l}})
              .WithOutline(kOutline),
          kSteel,
          {},
          2},
         {"Edge",
          eng::Sprite::Polygon({{0.03f, b + 0.05f},
                                {h * 0.8f, b + 0.05f},
                                {h + 0.03f, b + 0.55f * l},
                                {h * 0.9f, b + 0.8f * l},
                                {0.03f, b + 0.92f * l}}),
          kEdge,
          {},
          3},
         {"Guard",
          eng::Sprite::RoundedBox({0.56f, 0.13f}, 0.06f).WithOutline(kOutline),
          kGold,
          {0, b - 0.06f, 0},
          4},
         {"Grip", eng::Sprite::Capsule({0.13f, 0.44f}).WithOutline(kOutline), kGrip, {0, 0.02f, 0}, 1},
         {"Pommel", eng::Sprite::Circle(0.15f).WithOutline(kOutline), kGold, {0, -0.22f, 0}, 4}});
    return AddSpritePart(
        w, parent,
        {"Gem", eng::Sprite::Circle(0.12f).WithOutline(0.025f), eng::style::kAccent, {0, b - 0.06f, 0}, 5});
}

// The flow: a see-through glow along the blade and sparks streaming off it, both in the owner's
// team colour, off until the dash lights it.
eng::GameObject* AddFlow(eng::World& w, eng::GameObject& saberObject) {
    const float mid = saber::kBladeBase + saber::kBladeLength * 0.5f;
    auto* flow = AddPoint(w, saberObject, "Flux", {0, -mid, 0});
    auto* glow = AddSpritePart(w, *flow,
                               {"Glow",
                                eng::Sprite::Capsule({0.55f, saber::kBladeLength + 0.3f}),
                                SeeThroughTeamColors().Colors[0],
                                {},
                                1});
    glow->sortingLayerName = "Foreground";
    auto* tint = glow->gameObject()->AddComponent<SpriteColTeam>();
    tint->colTeam = &SeeThroughTeamColors();
    tint->sp = glow;

    auto* ps = flow->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = saber::kBladeLength * 0.45f;
    ps->rateOverTime = 160;
    ps->maxParticles = 160;
    ps->startLifetime = {0.15f, 0.3f};
    ps->startSpeed = {0, 0.6f};
    ps->startSize = {0.12f, 0.22f};
    ps->endSizeFactor = 0.2f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.9f, 0}, {0, 1}};
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.25f;
    ps->trailInheritsParticleColor = false;
    ps->trailColor.colorKeys = {{eng::Color::White(), 0}, {eng::Color::White(), 1}};
    ps->trailColor.alphaKeys = {{0.8f, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    auto* sparks = flow->AddComponent<ParticleColTeam>();
    sparks->colTeam = &TeamColors();
    sparks->ps = ps;
    flow->SetActive(false);
    return flow;
}

// The saber's collider, contact, picture (turned so that the blade points down the body's -y,
// the direction the dash measures it by) and flow, on a body already made.
void Fit(eng::World& w, Blade& s) {
    s.body->SetMass(kMass);
    s.body->SetAngularDrag(1.5f);
    auto* box = s.object->AddComponent<eng::BoxCollider2D>();
    box->SetSize({kHalfWidth * 2 + 0.1f, saber::kBladeLength});
    box->SetOffset({0, -(saber::kBladeBase + saber::kBladeLength * 0.5f)});
    // The hinges keep some play in the hand; the dash locks them and gives the play back.
    s.hinge->SetUseLimits(true);
    s.hinge->SetLimits({-saberRotate::kPlay, saberRotate::kPlay});
    s.contact = AddContact(*s.object, {.damage = saber::kDamage,
                                       .chocpowerWeapon = 2,
                                       .chocpowerTete = 3,
                                       .chocpowerMember = 4,
                                       .chocpowerSmallMember = 4});
    auto* look = AddPoint(w, *s.object, "Look", {});
    look->transform().SetLocalRotation(180);
    s.gem = DrawBlade(w, *look);
    s.flow = AddFlow(w, *s.object);
}
}  // namespace

const WeaponData& SabersWeaponData() {
    static const WeaponData data{{saber::kDashTicks}, {saber::kDashCooldown}, {eng::style::kAccent}};
    return data;
}

void DrawSaber(eng::World& w, eng::GameObject& parent) {
    DrawBlade(w, parent);
}

eng::GameObject* BuildSabers(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kSabersTemplate, .mass = kMass});
    Blade first{root.object, root.body, root.hinge};
    Blade second;
    second.object = AddPoint(w, *root.object, "Saber 2", {});
    second.object->SetTag("arme");
    second.body = second.object->AddComponent<eng::Rigidbody2D>();
    second.hinge = second.object->AddComponent<eng::HingeJoint2D>();
    for (Blade* s : {&first, &second}) Fit(w, *s);

    auto* cont = root.object->AddComponent<SaberCont>();
    cont->weapData = &SabersWeaponData();
    cont->speedMain = saber::kSpeedMain;
    const Blade* both[2] = {&first, &second};
    for (std::size_t i = 0; i < SaberCont::kSabers; ++i) {
        cont->hj[i] = both[i]->hinge;
        cont->sp[i] = both[i]->gem;
        cont->colWeap[i] = both[i]->contact;
        cont->rbgloves[i] = both[i]->body;
        cont->Flux[i] = both[i]->flow;
    }

    auto* dash = AddAbility<saberRotate>(*root.object);
    dash->saberC = cont;
    dash->bladePos1 = saber::kBladePos1;
    dash->bladePos2 = saber::kBladePos2;
    dash->propulsForce = saber::kPropuls;
    dash->dashForce = saber::kDashPull;
    dash->brasForce = saber::kBras;
    dash->reculForce = saber::kRecul;
    cont->DashAttack = dash;
    return root.object;
}

void RegisterSabersTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kSabersTemplate), BuildSabers);
}

}  // namespace game
