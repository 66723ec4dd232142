/*
 * Builds the twin blades as one object tree and registers its builder under the weapon's name.
 * Each blade gets its own body, hinge and contact; the second blade, the charge ring, the line and
 * the electric bar hang under the first blade, which is the root. The finished parts are then
 * wired into BladesCont, and BladesAbility is linked to that controller for the throws. An Effect
 * on the root lists what must follow the owner and team. The look is drawn apart from the physics,
 * so a blade can also be shown with no weapon behind it.
 */
#include "weapons/ranged/blades/blades_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/status_contacts.h"
#include "weapons/kit/suiveur.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/blades/blades.h"

namespace game {

namespace {
constexpr eng::Color kSteel = eng::Color::Rgb8(206, 214, 228);
constexpr eng::Color kEdge = eng::Color::Rgb8(250, 252, 255);
constexpr eng::Color kGrip = eng::Color::Rgb8(44, 40, 52);
constexpr eng::Color kGuard = eng::Color::Rgb8(120, 126, 140);
constexpr eng::Color kSpark = eng::Color::Rgb8(190, 250, 255);
constexpr float kOutline = 0.035f;

constexpr int kThrowTicks = 10;
constexpr int kCooldownTicks = 60;
constexpr float kBladeMass = 0.35f;

// Handles kept only while building: BuildBlades copies them into the controller's per-blade arrays
// and drops the struct.
struct Blade {
    WeaponRoot root;
    eng::SpriteRenderer* ready = nullptr;
    CollisionWeapon* contact = nullptr;
    teleportable* telep = nullptr;
};

// A blade's body: its collider along the blade, its hinge at the grip, its contact damage, its
// portal marker (off until thrown) and the glow that shows the weapon ready.
Blade BuildBlade(eng::World& w, std::string_view name) {
    Blade b;
    // The box runs from y 0.2 to 1.7 (0.95 plus or minus 0.75), so it starts at the guard and
    // stops just short of the drawn point at 1.78. The grip below it has no collider.
    b.root = BuildWeaponRoot(w, {.name = name,
                                 .mass = kBladeMass,
                                 .angularDrag = 0.4f,
                                 .boxSize = {0.26f, 1.5f},
                                 .boxOffset = {0, 0.95f}});
    // Continuous collision for a fast body: without it a thrown blade could pass through something
    // thin between two physics steps.
    b.root.body->SetBullet(true);
    DrawBlade(w, *b.root.object);
    b.ready = AddSpritePart(w, *b.root.object,
                            {"Ready", eng::Sprite::Circle(0.22f), eng::style::kAccent, {0, 0.12f, 0}, 5});
    b.contact = AddContact(*b.root.object, {.damage = blades::kBladeDamage,
                                            .chocpowerWeapon = 3,
                                            .chocpowerTete = 3,
                                            .chocpowerMember = 4,
                                            .chocpowerSmallMember = 3});
    b.telep = b.root.object->AddComponent<teleportable>();
    return b;
}

}  // namespace

const WeaponData& BladesWeaponData() {
    // One entry in each list, because both blades are thrown by a single ability. The data is
    // static since BuildBlades hands its address to the controller, which needs it to outlive this
    // call.
    static const WeaponData data{{kThrowTicks}, {kCooldownTicks}, {eng::style::kAccent}};
    return data;
}

// Adds sprites only, no body or behaviour. The parts overlap slightly so no gap shows: the grip
// ends at y 0.2 inside the guard (0.165 to 0.275), and the blade starts at 0.26. Keep the name
// "Wrap": BuildBlades finds that part by name to tint it and uses the result unchecked.
void DrawBlade(eng::World& w, eng::GameObject& parent) {
    AddSpriteParts(
        w, parent,
        {{"Grip",
          eng::Sprite::RoundedBox({0.16f, 0.5f}, 0.06f).WithOutline(kOutline),
          kGrip,
          {0, -0.05f, 0},
          1},
         {"Wrap", eng::Sprite::RoundedBox({0.2f, 0.16f}, 0.05f), kGrip, {0, -0.02f, 0}, 2},
         {"Guard",
          eng::Sprite::RoundedBox({0.5f, 0.11f}, 0.04f).WithOutline(kOutline),
          kGuard,
          {0, 0.22f, 0},
          2},
         {"Blade",
          eng::Sprite::Polygon({{-0.11f, 0.26f}, {0.15f, 0.26f}, {0.12f, 1.45f}, {0, 1.78f}, {-0.09f, 1.4f}})
              .WithOutline(kOutline),
          kSteel,
          {},
          2},
         {"Edge",
          eng::Sprite::Polygon({{0.08f, 0.3f}, {0.15f, 0.3f}, {0.12f, 1.45f}, {0.04f, 1.6f}}),
          kEdge,
          {},
          3}});
}

eng::GameObject* BuildBlades(eng::World& w) {
    Blade one = BuildBlade(w, kBladesTemplate);
    eng::GameObject* root = one.root.object;
    Blade two = BuildBlade(w, "Blade2");
    // Makes the second blade part of the root's tree, so the template is a single object although
    // each blade keeps its own body and hinge.
    two.root.object->transform().SetParent(&root->transform(), false);

    // The charge ring, carried after the holder's head.
    auto* ring = AddPoint(w, *root, "ChargeRing", {0, 2, 0});
    auto* follow = ring->AddComponent<suiveur>();
    follow->delay = 1.4f;
    follow->speed = 14;
    auto* spIndic = ring->AddComponent<eng::SpriteRenderer>();
    spIndic->sprite = eng::Sprite::Circle(0.5f).WithOutline(0.08f);
    // Starts black, the dark end of the brightening that shows the charge.
    spIndic->color = eng::Color(0, 0, 0, 1);
    spIndic->sortingOrder = 9;

    // The line and the electric bar between the blades, in front of the fight.
    auto* line = AddPoint(w, *root, "ElecLine", {})->AddComponent<eng::LineRenderer>();
    // Two points, one for each end of the line between the blades.
    line->SetPositionCount(2);
    line->startWidth = line->endWidth = 0.09f;
    line->SetColors(kSpark, kSpark);
    line->sortingOrder = 8;
    line->gameObject()->SetActive(false);
    auto* elec = AddPoint(w, *root, "Elec", {});
    elec->SetLayer(layers::kAbility[0]);
    auto* elecBody = elec->AddComponent<eng::Rigidbody2D>();
    // Kinematic, because the bar is placed and stretched by code between the blades and must not
    // fall or be pushed.
    elecBody->SetBodyType(eng::BodyType::Kinematic);
    auto* bar = elec->AddComponent<eng::BoxCollider2D>();
    // The collider and the glow sprite below share one size, so a single scale on the object
    // stretches both and the hurting area stays equal to what is seen.
    bar->SetSize({blades::kElecLength, 0.22f});
    bar->SetTrigger(true);
    auto* glow = elec->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::Sprite::Capsule({blades::kElecLength, 0.22f});
    glow->sortingOrder = 7;
    auto* shock = elec->AddComponent<elecBlade>();
    shock->DAMAGE = blades::kElecDamage;
    shock->Sound = true;
    shock->ColSound1 = eng::SoundBank::Get("hit");
    // Off until the line fires; an active bar would hurt enemies from the start.
    elec->SetActive(false);
    auto* eff = root->AddComponent<Effect>();
    // Listing the bar here lets the Effect bind it to the owner's team; the layer set above is
    // only its starting value.
    eff->GameObjlayer = {elec};
    kit::TintByTeamSeeThrough(*eff, *glow, 0.85f);
    // The grips' wraps take the owner's team colour.
    for (eng::GameObject* blade : {root, two.root.object})
        TintByTeam(*eff, *blade->transform().Find("Wrap")->gameObject()->GetComponent<eng::SpriteRenderer>());

    auto* cont = root->AddComponent<BladesCont>();
    auto* ability = AddAbility<BladesAbility>(*root);
    ability->blades = cont;
    ability->lance = eng::SoundBank::Get("whoosh");
    ability->LaunchSpeed = blades::kLaunchSpeed;
    // Only the first blade is bound as the weapon root and contact. The second reaches the
    // controller solely through the arrays below.
    BindController(*cont, one.root,
                   {.data = &BladesWeaponData(), .ability = ability, .contact = one.contact});
    // Index 0 is the root blade and index 1 the second in every one of these arrays. The
    // controller picks a blade's hinge, body and marker by the same index, so the order must match
    // throughout.
    cont->hjBlades = {one.root.hinge, two.root.hinge};
    cont->spReady = {one.ready, two.ready};
    cont->spIndic = spIndic;
    cont->colBlades = {one.contact, two.contact};
    cont->rbBlades = {one.root.body, two.root.body};
    cont->telep = {one.telep, two.telep};
    cont->Indic = follow;
    cont->Line = line;
    cont->elec = &elec->transform();
    cont->retrunspeed = blades::kReturnSpeed;
    cont->eff = eff;
    cont->elecLine = eng::SoundBank::Get("attack");
    return root;
}

// Stores the builder under the template name; no blades are built here.
void RegisterBladesTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kBladesTemplate), BuildBlades);
}

}  // namespace game
