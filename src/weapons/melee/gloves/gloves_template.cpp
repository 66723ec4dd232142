/*
 * Builds the gloves, the claws and the punch as object templates, and holds the tick counts,
 * cooldowns and ready colours they run on. A hand weapon starts in BuildPieces, which makes two
 * matching pieces, goes through BindPieces, which files them in the controller by hand, and ends
 * with the abilities being added to the root. The dash knows its punch just by template name, so
 * both are registered together. Controllers keep pointers to the weapon data, which therefore
 * lives in function statics.
 */
#include "weapons/melee/gloves/gloves_template.h"

#include <functional>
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
#include "weapons/kit/projectile_template.h"
#include "weapons/melee/gloves/gloves.h"

namespace game {

namespace {
constexpr float kOutline = 0.035f;
constexpr eng::Color kCuff = eng::Color::Rgb8(246, 246, 250);
constexpr eng::Color kSteel = eng::Color::Rgb8(200, 208, 222);
// The gloves ready for the dash, ready for the flurry; the claws ready.
constexpr eng::Color kDashReady = eng::Color::Rgb8(238, 238, 244);
// Also the second entry of the gloves' ready colours, so it belongs to ability 1.
constexpr eng::Color kFlurryReady = eng::Color::Rgb8(255, 196, 36);
constexpr eng::Color kClawReady = eng::Color::Rgb8(255, 205, 50);

constexpr float kGloveMass = 0.25f;
constexpr float kClawMass = 0.2f;
constexpr float kSpeedMain = 25;
constexpr float kClawSpeedMain = 30;

// The dash runs long after its punches: the cooldown only starts again once it is over.
constexpr int kDashTicks = 140, kDashCooldown = 160;
constexpr int kFlurryTicks = 70, kFlurryCooldown = 120;
constexpr float kDashSpeed = 40;
constexpr float kFlurryGlove = 60, kFlurryHand = 15, kFlurryUp = 4, kFlurryAdvance = 60, kFlurryKnockBack = 4;
constexpr int kFlurrySwap = 10;
constexpr int kClawTicks = 40, kClawCooldown = 70;

// An impulse changes speed by impulse over mass, so at mass 1 BoxingDash's kPunchImpulse of 25 is
// worth 25 units of speed. A heavier punch would leave slower for the same push.
constexpr float kPunchMass = 1;
constexpr float kPunchRadius = 0.55f;

// A piece worn on a hand: its own body, held at its origin by a hinge to the hand.
struct Piece {
    // Five plain pointers that own nothing, so a Piece can be copied and dropped freely while the
    // objects it names live on.
    eng::GameObject* object = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::HingeJoint2D* hinge = nullptr;
    CollisionWeapon* contact = nullptr;
    eng::SpriteRenderer* picture = nullptr;
};

// One recipe serves both hands, which keeps the two pieces equal in weight, collider, contact and
// looks. The offset moves the collider's circle away from the piece's origin, where the hand is.
struct PieceDef {
    float mass = 0.25f;
    float radius = 0.4f;
    eng::Vec2 offset{};
    ContactDef contact;
    // Draws the piece under the object and returns the picture that takes the ready colour.
    std::function<eng::SpriteRenderer*(eng::World&, eng::GameObject&)> draw;
};

// Needs object and body to be set already. For the first piece the mass and drag repeat what
// BuildWeaponRoot was given; for the second, a bare new body, this is where they are set, so the
// drag of 2 here and the one in BuildPieces have to stay equal.
void Fit(Piece& p, const PieceDef& def) {
    p.body->SetMass(def.mass);
    p.body->SetAngularDrag(2);
    auto* c = p.object->AddComponent<eng::CircleCollider2D>();
    c->SetRadius(def.radius);
    c->SetOffset(def.offset);
}

// The two pieces of a hand weapon: the root (the first hand's) and a child for the second hand.
std::pair<Piece, Piece> BuildPieces(eng::World& w, std::string_view name, const PieceDef& def) {
    const WeaponRoot root =
        BuildWeaponRoot(w, {.name = name, .mass = def.mass, .angularDrag = 2, .hinge = true});
    // Contact and picture stay null until the loop below fills them for both pieces alike.
    Piece first{root.object, root.body, root.hinge, nullptr, nullptr};
    Fit(first, def);
    Piece second;
    // A child of the root while in the template; it gets by hand the body and hinge that the root
    // has from BuildWeaponRoot.
    second.object = AddPoint(w, *root.object, "Piece 2", {});
    second.object->SetTag("arme");
    second.body = second.object->AddComponent<eng::Rigidbody2D>();
    Fit(second, def);
    second.hinge = second.object->AddComponent<eng::HingeJoint2D>();
    // Goes over pointers, not copies, so that the contact and the picture land in first and second
    // before they are returned.
    for (Piece* p : {&first, &second}) {
        p->contact = AddContact(*p->object, def.contact);
        p->picture = def.draw(w, *p->object);
    }
    return {first, second};
}

// Index 0 is the first hand's piece and index 1 the second's in all four arrays; code that pairs a
// hinge with a body or picture relies on that shared order. The data pointer is stored as it is,
// so the data must outlive the controller.
template <class Cont>
void BindPieces(Cont& cont, const std::pair<Piece, Piece>& pieces, const WeaponData* data, float speedMain) {
    cont.weapData = data;
    cont.speedMain = speedMain;
    const Piece* both[2] = {&pieces.first, &pieces.second};
    for (std::size_t i = 0; i < 2; ++i) {
        cont.hj[i] = both[i]->hinge;
        cont.sp[i] = both[i]->picture;
        cont.colWeap[i] = both[i]->contact;
        cont.rbgloves[i] = both[i]->body;
    }
}

// The returned fist becomes the glove's entry in sp, the picture that shows which ability is
// ready. The cuff has its own colour and is not handed back.
eng::SpriteRenderer* DrawGlove(eng::World& w, eng::GameObject& parent) {
    auto* fist = AddSpritePart(w, parent,
                               {"Fist",
                                eng::Sprite::RoundedBox({0.74f, 0.7f}, 0.3f).WithOutline(kOutline),
                                kDashReady,
                                {0, 0.2f, 0},
                                3});
    AddSpriteParts(w, parent,
                   {{"Thumb",
                     eng::Sprite::Capsule({0.2f, 0.42f}).WithOutline(kOutline),
                     kDashReady,
                     {0.33f, 0.12f, 0},
                     4,
                     -20},
                    {"Cuff",
                     eng::Sprite::RoundedBox({0.56f, 0.22f}, 0.08f).WithOutline(kOutline),
                     kCuff,
                     {0, -0.2f, 0},
                     2}});
    return fist;
}

eng::SpriteRenderer* DrawClaw(eng::World& w, eng::GameObject& parent) {
    // Three blades fanned over the knuckles, the middle one longest.
    for (int k = -1; k <= 1; ++k) {
        // For k = -1 the blade stands on x from -0.255 to -0.105 and its tip is at (-0.21, 1.2),
        // leaning outward; it is then turned by 8 degrees. The middle blade is upright with its
        // tip at 1.45, and k = 1 mirrors the first.
        const float x = 0.18f * static_cast<float>(k), len = k == 0 ? 1.25f : 1.0f;
        AddSpritePart(
            w, parent,
            {"Blade",
             eng::Sprite::Polygon({{x - 0.075f, 0.2f}, {x + 0.075f, 0.2f}, {x + 0.03f * k, 0.2f + len}})
                 .WithOutline(kOutline),
             kSteel,
             {},
             2,
             -8.0f * static_cast<float>(k)});
    }
    // Spans y from -0.05 to 0.25 and so overlaps the blades' roots, which start at 0.2. It is
    // returned as the picture for the ready colour, while the blades stay steel.
    return AddSpritePart(w, parent,
                         {"Band",
                          eng::Sprite::RoundedBox({0.58f, 0.3f}, 0.1f).WithOutline(kOutline),
                          kClawReady,
                          {0, 0.1f, 0},
                          3});
}

// The flurry's glow on a glove: sparks streaming off it and a bright halo.
eng::GameObject* AddFlux(eng::World& w, eng::GameObject& glove) {
    auto* flux = AddPoint(w, glove, "Flux", {0, 0.2f, 0});
    auto* ps = flux->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.3f;
    ps->rateOverTime = 120;
    // At 120 sparks a second, living 0.3 seconds at the longest, about 36 exist at once, well
    // under this cap.
    ps->maxParticles = 120;
    ps->startLifetime = {0.15f, 0.3f};
    ps->startSpeed = {1, 3};
    ps->startSize = {0.12f, 0.24f};
    ps->startColor = eng::Color::Rgb8(255, 236, 120);
    ps->startColor2 = eng::Color::Rgb8(255, 150, 40);
    ps->endSizeFactor = 0.2f;
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.15f;
    ps->sortingLayerName = "Foreground";
    // Hangs under the flux, not the glove, so one SetActive on the flux switches sparks and halo
    // together.
    auto* halo = AddSpritePart(
        w, *flux, {"Halo", eng::Sprite::Circle(1.25f), eng::Color(1, 0.85f, 0.3f, 0.35f), {}, 1});
    halo->sortingLayerName = "Foreground";
    // Hidden in the template, so a fresh pair of gloves does not glow before the controller shows
    // it.
    flux->SetActive(false);
    return flux;
}

// The projectile kit supplies the body, damage and lifetime; what is added here is looks alone.
eng::GameObject* BuildPunch(eng::World& w) {
    const kit::ProjectileRoot made = kit::BuildProjectile(w, {.name = kBoxingPunchTemplate,
                                                              .mass = kPunchMass,
                                                              .radius = kPunchRadius,
                                                              .damage = gloves::kPunchDamage,
                                                              .lifeTicks = gloves::kPunchTicks});
    const EffectRoot& punch = made.root;
    auto* root = punch.object;

    // A fist of air: a team-coloured glove shape with white rings of the shock behind it. The
    // punch is turned so that its up axis points back along its flight.
    auto* fist = AddSpritePart(
        w, *root, {"Fist", eng::Sprite::RoundedBox({0.95f, 0.85f}, 0.36f), eng::style::kTeam[0], {}, 6});
    fist->sortingLayerName = "Foreground";
    // The first team's colour is just the starting value; this ties the fist to the effect, which
    // knows the owner's team.
    TintByTeam(*punch.effect, *fist);
    // The rings sit at y 0.63 and 0.91 with alpha 0.8 and 0.4, fainter the farther they trail.
    // Positive y is behind the fist because the up axis points back along the flight.
    for (int k = 1; k <= 2; ++k) {
        auto* ring =
            AddSpritePart(w, *root,
                          {"Ring",
                           eng::Sprite::Polygon({{-0.5f, 0}, {0.5f, 0}, {0.36f, 0.14f}, {-0.36f, 0.14f}}),
                           eng::Color(1, 1, 1, 0.8f / static_cast<float>(k)),
                           {0, 0.35f + 0.28f * static_cast<float>(k), 0},
                           5});
        ring->sortingLayerName = "Foreground";
    }
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.3f;
    ps->rateOverTime = 90;
    ps->maxParticles = 80;
    ps->startLifetime = {0.12f, 0.22f};
    ps->startSpeed = {0, 1};
    ps->startSize = {0.2f, 0.35f};
    ps->endSizeFactor = 0.2f;
    // The puffs fade out as they shrink to a fifth of their size, so none vanishes abruptly.
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.8f, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    TintByTeam(*punch.effect, *ps);
    return root;
}
}  // namespace

const WeaponData& BoxingGlovesWeaponData() {
    // Each list is indexed by ability number, dash first, and must keep the order of DashAttack.
    // With 140 ticks the dash carries the gloves for about 20, until 120 are left, and the rest is
    // the tail in which the second punch leaves.
    static const WeaponData data{
        {kDashTicks, kFlurryTicks}, {kDashCooldown, kFlurryCooldown}, {kDashReady, kFlurryReady}};
    return data;
}

const ParticleConteneur& BoxingDashEffects() {
    // The name must be one that RegisterBoxingGlovesTemplates registers, or the dash has no punch
    // to make.
    static const ParticleConteneur effects{{std::string(kBoxingPunchTemplate)}};
    return effects;
}

const WeaponData& ClawsWeaponData() {
    static const WeaponData data{{kClawTicks}, {kClawCooldown}, {kClawReady}};
    return data;
}

// Draws a single glove without body, hinge or contact, and drops the returned picture since no
// controller will recolour it.
void DrawBoxingGloves(eng::World& w, eng::GameObject& parent) {
    DrawGlove(w, parent);
}

void DrawClaws(eng::World& w, eng::GameObject& parent) {
    DrawClaw(w, parent);
}

eng::GameObject* BuildBoxingGloves(eng::World& w) {
    // The collider covers y from -0.24 to 0.6, close to the fist's own -0.15 to 0.55.
    const auto pieces = BuildPieces(w, kBoxingGlovesTemplate,
                                    {.mass = kGloveMass,
                                     .radius = 0.42f,
                                     .offset = {0, 0.18f},
                                     .contact = {.damage = gloves::kGloveDamage,
                                                 .chocpowerWeapon = 2,
                                                 .chocpowerTete = 3,
                                                 .chocpowerMember = 4,
                                                 .chocpowerSmallMember = 4},
                                     .draw = DrawGlove});
    eng::GameObject* root = pieces.first.object;
    auto* cont = root->AddComponent<BoxingCont>();
    BindPieces(*cont, pieces, &BoxingGlovesWeaponData(), kSpeedMain);

    auto* dash = AddAbility<BoxingDash>(*root, &BoxingDashEffects());
    dash->BoxGlove = cont;
    dash->dash = eng::SoundBank::Get("dash");
    dash->speedDash = kDashSpeed;
    // Gets no effect list, unlike the dash: the flurry strikes with the gloves themselves.
    auto* flurry = AddAbility<clawMuliAttack>(*root);
    flurry->clawC = cont;
    flurry->punch1 = eng::SoundBank::Get("hit");
    flurry->punch2 = eng::SoundBank::Get("attack");
    // The Default values are the settings; the running speedDash, speedBras and timeReverse are
    // left at zero here.
    flurry->DefaultSpeedDash = kFlurryGlove;
    flurry->DefaultSpeedBras = kFlurryHand;
    flurry->DefaulttimeReverse = kFlurrySwap;
    flurry->speedAdv = kFlurryAdvance;
    flurry->autoKnockBack = kFlurryKnockBack;
    flurry->upF = kFlurryUp;
    // Position is the ability number, matching gloves::kDash and gloves::kFlurry. This is
    // BoxingCont's own array, which hides the single DashAttack it inherits.
    cont->DashAttack = {dash, flurry};
    // Both gloves report to the same flurry, so contacts of either one meet in its single
    // autoKnock flag.
    for (const Piece* p : {&pieces.first, &pieces.second}) {
        p->object->AddComponent<multiHitCol>()->clawAttack = flurry;
    }
    cont->Flux = {AddFlux(w, *pieces.first.object), AddFlux(w, *pieces.second.object)};
    return root;
}

eng::GameObject* BuildClaws(eng::World& w) {
    // The circle reaches from y 0.15 to 0.95, over the knuckles and most of the blades; the tips,
    // at 1.2 and 1.45 before the fan's turn, stick out beyond it.
    const auto pieces = BuildPieces(w, kClawsTemplate,
                                    {.mass = kClawMass,
                                     .radius = 0.4f,
                                     .offset = {0, 0.55f},
                                     .contact = {.damage = gloves::kClawDamage,
                                                 .chocpowerWeapon = 2,
                                                 .chocpowerTete = 3,
                                                 .chocpowerMember = 4,
                                                 .chocpowerSmallMember = 4},
                                     .draw = DrawClaw});
    eng::GameObject* root = pieces.first.object;
    auto* cont = root->AddComponent<clawCont>();
    BindPieces(*cont, pieces, &ClawsWeaponData(), kClawSpeedMain);
    auto* stance = AddAbility<clawAbility>(*root);
    stance->clawC = cont;
    // With one ability the inherited single pointer is enough, and the data lists have one entry
    // to match.
    cont->DashAttack = stance;
    return root;
}

void RegisterBoxingGlovesTemplates(eng::World& world) {
    // The builder functions are handed over, not finished objects. The punch goes in along with
    // the gloves because the dash asks for it by name.
    world.RegisterTemplate(std::string(kBoxingGlovesTemplate), BuildBoxingGloves);
    world.RegisterTemplate(std::string(kBoxingPunchTemplate), BuildPunch);
}

void RegisterClawsTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kClawsTemplate), BuildClaws);
}

}  // namespace game
