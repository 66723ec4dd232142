/*
 * Builds the pickaxe and its three effects in code and registers each builder under its template
 * name. The abilities find their effects through the names in PickaxeEffects, while
 * PickaxeWeaponData holds run times, cooldowns and colours. Both tables, the signs and the
 * controller's ability array share one order, strike, quake, rocks, and must change together.
 * BuildPickaxe makes the bodies and sprites first, then the controller and abilities, and fills
 * the controller's fields last, when the objects they point to exist.
 */
#include "weapons/melee/pickaxe/pickaxe_template.h"

#include <array>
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
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/projectile_template.h"
#include "weapons/kit/suiveur.h"
#include "weapons/kit/timers.h"
#include "weapons/melee/pickaxe/pickaxe.h"

namespace game {

namespace {
constexpr eng::Color kWood = eng::Color::Rgb8(150, 100, 58);
constexpr eng::Color kIron = eng::Color::Rgb8(92, 98, 112);
constexpr eng::Color kRock = eng::Color::Rgb8(128, 110, 96);
constexpr eng::Color kStrikeColour = eng::Color::Rgb8(255, 150, 50);
constexpr eng::Color kQuakeColour = eng::Color::Rgb8(160, 100, 50);
constexpr eng::Color kRocksColour = eng::Color::Rgb8(170, 170, 180);
constexpr eng::Color kReadyLight = eng::Color::Rgb8(120, 255, 140);
constexpr float kOutline = 0.035f;

// Taken from the controller's hang distance, so that the authored pose and the bound pose agree;
// changing kHangDrop resizes the handle, its collider and the drawing with it.
constexpr float kGrip = PickaxeCont::kHangDrop;
constexpr float kHeadMass = 0.35f;
constexpr float kHandleMass = 0.15f;
constexpr float kManiement = 1000;
// Degrees the handle may turn in the hand to either side.
constexpr float kGripLimit = 110;

constexpr int kStrikeTicks = 24, kStrikeCooldown = 100;
// This kQuakeTicks, 10, is how long the ability runs. The one in namespace pickaxe, 25, is how
// long the burst lives, so the qualifier matters wherever either is used.
constexpr int kQuakeTicks = 10, kQuakeCooldown = 110;
constexpr int kRocksTicks = 10, kRocksCooldown = 90;
constexpr float kStrikeForce = 60;
constexpr float kRockSpeed = 6;
// Shared by the hurting zone and the drawn ring, which keeps the picture and the reach equal.
constexpr float kQuakeRadius = 3.0f;

// Hands its argument back so that it can wrap an AddSpritePart call; the sprite must not be null.
eng::SpriteRenderer* Foreground(eng::SpriteRenderer* s) {
    s->sortingLayerName = "Foreground";
    return s;
}

// The pick head at parent's origin, its two points along x; returns the iron plate, which shows
// whether an ability is ready.
eng::SpriteRenderer* DrawHead(eng::World& w, eng::GameObject& parent) {
    // The plate is white because its colour is set from outside: the controller switches it
    // between white and the ability colour, and DrawPickaxe paints it iron.
    auto* head = AddSpritePart(w, parent,
                               {"Pick",
                                eng::Sprite::Polygon({{-1.1f, -0.05f},
                                                      {-0.2f, 0.22f},
                                                      {0.2f, 0.22f},
                                                      {1.1f, -0.05f},
                                                      {0.2f, -0.12f},
                                                      {-0.2f, -0.12f}})
                                    .WithOutline(kOutline),
                                eng::Color::White(),
                                {},
                                3});
    AddSpritePart(
        w, parent,
        {"Socket", eng::Sprite::RoundedBox({0.36f, 0.42f}, 0.06f).WithOutline(kOutline), kIron, {}, 4});
    return head;
}
}  // namespace

const WeaponData& PickaxeWeaponData() {
    // A function-local static, built on the first call and alive to the end of the program, so the
    // controller can keep its address. Columns follow the ability numbers: entry 1 of each row
    // belongs to the quake, with 10 ticks of run and 110 of cooldown.
    static const WeaponData data{{kStrikeTicks, kQuakeTicks, kRocksTicks},
                                 {kStrikeCooldown, kQuakeCooldown, kRocksCooldown},
                                 {kStrikeColour, kQuakeColour, kRocksColour}};
    return data;
}

const ParticleConteneur& PickaxeEffects(int ability) {
    static const ParticleConteneur lists[] = {{{std::string(kPickaxeGritTemplate)}},
                                              {{std::string(kPickaxeQuakeTemplate)}},
                                              {{std::string(kPickaxeRockTemplate)}}};
    // The quake takes list 1 and the rocks list 2; another number, the strike's 0 included, falls
    // to list 0, so the index stays inside the array. The lists are static because the abilities
    // are given their addresses.
    return lists[ability == pickaxe::kQuake ? 1 : ability == pickaxe::kRocks ? 2 : 0];
}

// Draws the pickaxe upright, without bodies or controller: the grip is at the origin and the head
// 2.5 above it, whereas the built weapon hangs head down. The handle is 2.9 long and centred at
// 1.25, so it runs from -0.2, just past the grip, to 2.7, behind the head.
void DrawPickaxe(eng::World& w, eng::GameObject& parent) {
    AddSpritePart(w, parent,
                  {"Handle",
                   eng::Sprite::Capsule({0.18f, kGrip + 0.4f}).WithOutline(kOutline),
                   kWood,
                   {0, kGrip * 0.5f, 0},
                   1});
    auto* top = AddPoint(w, parent, "Top", {0, kGrip, 0});
    // No controller tints this drawing, so the white plate gets its iron colour here.
    DrawHead(w, *top)->color = kIron;
}

namespace {
eng::GameObject* BuildGrit(eng::World& w) {
    const EffectRoot grit = BuildEffectRoot(w, {.name = kPickaxeGritTemplate});
    auto* ps = grit.object->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.4f;
    // With 140 grains a second living 0.4 seconds at the longest, about 56 exist at once, well
    // under the cap of 140, so the trail does not thin out for lack of room.
    ps->rateOverTime = 140;
    ps->maxParticles = 140;
    ps->startLifetime = {0.2f, 0.4f};
    ps->startSpeed = {0, 1};
    ps->startSize = {0.12f, 0.26f};
    ps->endSizeFactor = 0.2f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.9f, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    TintByTeam(*grit.effect, *ps);
    return grit.object;
}

eng::GameObject* BuildQuake(eng::World& w) {
    const EffectRoot quake = BuildEffectRoot(w, {.name = kPickaxeQuakeTemplate});
    auto* root = quake.object;
    // On the head's body: it adds no mass and goes where the head goes.
    auto* zone = root->AddComponent<eng::CircleCollider2D>();
    zone->SetRadius(kQuakeRadius);
    // As a trigger the zone reports overlaps without pushing bodies away; a solid circle of radius
    // 3 on the head would shove the fighters around it.
    zone->SetTrigger(true);
    zone->SetDensity(0);
    // The burst's 25 ticks hold three full waits of 8, so an enemy that stays inside can be hurt
    // repeatedly during one use.
    kit::HurtEnemies(*root, *quake.effect, {.damage = pickaxe::kQuakeDamage, .wait = 8});
    root->AddComponent<DestroyInTime>()->timeToDesactive = pickaxe::kQuakeTicks;
    // Circle takes a diameter, hence twice the radius: 6 across for a zone of radius 3.
    auto* ring = Foreground(AddSpritePart(
        w, *root, {"Ring", eng::Sprite::Circle(kQuakeRadius * 2), eng::style::kTeam[0], {}, 6}));
    kit::TintByTeamSeeThrough(*quake.effect, *ring, 0.4f);
    // Eight arms 45 degrees apart, starting at 10: 10, 55, 100 and so on up to 325. Each arm
    // pivots at the centre while its rock is drawn 0.7 to 1.5 out along y, so turning the arm
    // carries the rock round the ring.
    for (int k = 0; k < 8; ++k) {
        auto* arm = AddPoint(w, *root, "Shard", {});
        arm->transform().SetLocalRotation(45.0f * static_cast<float>(k) + 10);
        Foreground(AddSpritePart(
            w, *arm,
            {"Rock",
             eng::Sprite::Polygon({{-0.25f, 0.7f}, {0.25f, 0.75f}, {0.2f, 1.4f}, {-0.15f, 1.5f}})
                 .WithOutline(kOutline),
             kRock,
             {},
             7}));
    }
    return root;
}

eng::GameObject* BuildRock(eng::World& w) {
    const kit::ProjectileRoot made = kit::BuildProjectile(w, {.name = kPickaxeRockTemplate,
                                                              .mass = 0.3f,
                                                              .gravityScale = 1,
                                                              .radius = 0.3f,
                                                              .damage = pickaxe::kRockDamage,
                                                              .lifeTicks = 60});
    auto* root = made.root.object;
    // The halo reaches 0.45 from the centre, beyond the 0.3 radius given to the projectile, so the
    // glow is wider than the part that hits. Its sorting order 6 puts it behind the rock at 7.
    auto* halo =
        Foreground(AddSpritePart(w, *root, {"Halo", eng::Sprite::Circle(0.9f), eng::style::kTeam[0], {}, 6}));
    kit::TintByTeamSeeThrough(*made.root.effect, *halo, 0.5f);
    Foreground(
        AddSpritePart(w, *root,
                      {"Rock",
                       eng::Sprite::Polygon(
                           {{-0.3f, -0.2f}, {0.25f, -0.28f}, {0.32f, 0.15f}, {-0.05f, 0.32f}, {-0.3f, 0.15f}})
                           .WithOutline(kOutline),
                       kRock,
                       {},
                       7}));
    return root;
}
}  // namespace

// Assembles head, handle, follower and abilities under one root. The order matters in places: the
// handle's body must exist before the weld, and the controller before the abilities that point to
// it.
eng::GameObject* BuildPickaxe(eng::World& w) {
    // The root is the head, its origin at the head's centre; authored hanging below the grip.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kPickaxeTemplate,
                                                .mass = kHeadMass,
                                                .angularDrag = 1.5f,
                                                .boxSize = {2.1f, 0.4f},
                                                .hinge = false});
    auto* headPlate = DrawHead(w, *root.object);
    // DrawHead shapes the plate for a handle coming from below. Here the handle comes from above,
    // so the plate is turned half round and its bulge again faces away from the handle.
    headPlate->transform().SetLocalRotation(180);
    auto* headContact = AddContact(*root.object, {.damage = 0.07f,
                                                  .chocpowerWeapon = 2,
                                                  .chocpowerTete = 3,
                                                  .chocpowerMember = 5,
                                                  .chocpowerSmallMember = 4});

    // The handle: its own body from the grip down to the head, welded to the head; it carries the
    // hinge to the hand.
    auto* handle = AddPoint(w, *root.object, "Manche", {0, kGrip, 0});
    // Turned half round, the handle's own y axis runs down from the grip: its local point (0, 2.5)
    // falls on the root's origin, the head's centre. Offsets on the handle below are therefore
    // distances from the grip towards the head.
    handle->transform().SetLocalRotation(PickaxeCont::kHandleTurn);
    handle->SetTag("arme");
    auto* handleBody = handle->AddComponent<eng::Rigidbody2D>();
    handleBody->SetMass(kHandleMass);
    handleBody->SetAngularDrag(1.5f);
    auto* pole = handle->AddComponent<eng::BoxCollider2D>();
    // The pole is 2.2 long and, offset by half of that, starts at the grip. It ends 0.3 from the
    // head's centre, and the head's box reaches 0.2 up, so a gap of 0.1 keeps the two colliders
    // apart.
    pole->SetSize({0.18f, kGrip - 0.3f});
    pole->SetOffset({0, (kGrip - 0.3f) * 0.5f});
    AddSpritePart(w, *handle,
                  {"Handle",
                   eng::Sprite::Capsule({0.18f, kGrip + 0.3f}).WithOutline(kOutline),
                   kWood,
                   {0, kGrip * 0.5f - 0.1f, 0},
                   1});
    // Sits 0.35 from the grip; the controller hides it on use and shows it again at the next draw.
    auto* light = AddSpritePart(
        w, *handle,
        {"Ready", eng::Sprite::Circle(0.2f).WithOutline(kOutline), kReadyLight, {0, 0.35f, 0}, 2});
    // The joint belongs to the handle, whose origin is the grip point, so the weapon swings about
    // the hand and not about the head.
    auto* grip = handle->AddComponent<eng::HingeJoint2D>();
    grip->SetLimits({-kGripLimit, kGripLimit});
    grip->SetUseLimits(true);
    // Touching with the handle does 0.01 damage against the head's 0.07, a seventh.
    auto* handleContact = AddContact(*handle, {.damage = 0.01f});
    // The handle has a body of its own, so being a child of the root does not hold it in place;
    // this weld makes the two move as one piece.
    root.object->AddComponent<eng::FixedJoint2D>()->SetConnectedBody(handleBody);

    // The follower and its three signs, hidden until the first draw.
    auto* follower = AddPoint(w, *root.object, "PickaxeSign", {0, 0, -1});
    auto* suiv = follower->AddComponent<suiveur>();
    // The field called delay receives the height at which the follower floats, 2.2.
    suiv->delay = pickaxe::kSignHeight;
    suiv->speed = 8;
    std::array<eng::GameObject*, 3> signs{};
    const eng::Color colours[] = {kStrikeColour, kQuakeColour, kRocksColour};
    const char* names[] = {"SignStrike", "SignQuake", "SignRocks"};
    // The index is the ability number: signs[i] later becomes indic[i], which the draw switches
    // on.
    for (std::size_t i = 0; i < 3; ++i) {
        signs[i] = AddPoint(w, *follower, names[i], {});
        Foreground(AddSpritePart(
            w, *signs[i],
            {"Back", eng::Sprite::Circle(0.7f).WithOutline(kOutline), eng::Color(1, 1, 1, 0.85f), {}, 8}));
        signs[i]->SetActive(false);
    }
    Foreground(AddSpritePart(w, *signs[0],
                             {"Pick",
                              eng::Sprite::Polygon({{-0.28f, 0}, {0, 0.12f}, {0.28f, 0}, {0, -0.04f}}),
                              colours[0],
                              {0, 0.06f, 0},
                              9}));
    Foreground(
        AddSpritePart(w, *signs[0], {"Stick", eng::Sprite::Box({0.06f, 0.36f}), kWood, {0, -0.1f, 0}, 9}));
    Foreground(AddSpritePart(
        w, *signs[1],
        {"Burst",
         eng::Sprite::Polygon({{0, 0.3f}, {0.26f, 0.1f}, {0.2f, -0.22f}, {-0.2f, -0.22f}, {-0.26f, 0.1f}}),
         colours[1],
         {},
         9}));
    for (const float x : {-0.15f, 0.15f})
        Foreground(AddSpritePart(w, *signs[2],
                                 {"Pebble", eng::Sprite::Circle(0.22f), colours[2], {x, -0.05f, 0}, 9}));
    Foreground(
        AddSpritePart(w, *signs[2], {"Pebble", eng::Sprite::Circle(0.22f), colours[2], {0, 0.15f, 0}, 9}));

    auto* cont = root.object->AddComponent<PickaxeCont>();
    auto* strike = AddAbility<PickaxeStrike>(*root.object, &PickaxeEffects(pickaxe::kStrike));
    strike->pickaxe = cont;
    strike->speedDash = kStrikeForce;
    strike->strike = eng::SoundBank::Get("attack");
    auto* quake = AddAbility<PickaxeQuake>(*root.object, &PickaxeEffects(pickaxe::kQuake));
    quake->pickaxe = cont;
    quake->quake = eng::SoundBank::Get("explosion");
    auto* rocks = AddAbility<InstantReUsed>(*root.object, &PickaxeEffects(pickaxe::kRocks));
    // The muzzle lies 0.4 from the head's centre on the side away from the handle, so rocks do not
    // start inside the pole.
    auto* muzzle = AddPoint(w, *root.object, "Muzzle", {0, -0.4f, 0});
    rocks->SetUp({.arme = root.object,
                  .rb = root.body,
                  .spawn = &muzzle->transform(),
                  .shot = eng::SoundBank::Get("whoosh"),
                  .size = 3,
                  .speed = kRockSpeed});
    rocks->num = -1;

    // The hinge passed here is the handle's, not one on the root, which is why the controller can
    // reach the handle object through it.
    BindController(*cont,
                   {.object = root.object, .body = root.body, .collider = root.collider, .hinge = grip},
                   {.data = &PickaxeWeaponData(), .contact = headContact});
    cont->indic = signs;
    // Indexed by the drawn number: swapping two entries would fire an ability other than the one
    // its sign shows.
    cont->Abilities = {strike, quake, rocks};
    // The positions have fixed roles in the controller: entry 0 is recoloured, entry 1 is switched
    // on and off.
    cont->sp = {headPlate, light};
    cont->colWeapManche = handleContact;
    cont->Rb = root.body;
    cont->rbManche = handleBody;
    cont->suiv = suiv;
    cont->maniement = kManiement;
    return root.object;
}

void RegisterPickaxeTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kPickaxeTemplate), BuildPickaxe);
    world.RegisterTemplate(std::string(kPickaxeGritTemplate), BuildGrit);
    world.RegisterTemplate(std::string(kPickaxeQuakeTemplate), BuildQuake);
    world.RegisterTemplate(std::string(kPickaxeRockTemplate), BuildRock);
}

}  // namespace game
