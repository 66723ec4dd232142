/*
 * Builds the iron hand and the lantern as object templates, along with the flames and bolts they
 * fire. The two Register functions store a builder under each name, and the effect lists handed to
 * the abilities repeat those names, so a rename has to reach both places. Effects come in two
 * shapes: BuildBolt makes a free dynamic body that flies off, BuildFlame a kinematic area that
 * stays with the weapon. Each weapon builder makes the root, pictures, indicator, contact and
 * ability first, because BindPowerHand then ties them to one controller. The data and colour
 * tables are function statics, so the addresses kept by the weapons stay valid.
 */
#include "weapons/ranged/ironhand/ironhand_template.h"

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
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/ironhand/ironhand.h"

namespace game {

namespace {
constexpr eng::Color kSteel = eng::Color::Rgb8(150, 160, 178);
constexpr eng::Color kSteelDark = eng::Color::Rgb8(74, 80, 96);
constexpr eng::Color kBrass = eng::Color::Rgb8(214, 168, 70);
constexpr eng::Color kBrassDark = eng::Color::Rgb8(140, 100, 40);
constexpr eng::Color kGlass = eng::Color::Rgb8(255, 240, 190, 150);
constexpr eng::Color kFlame = eng::Color::Rgb8(255, 140, 30);
constexpr eng::Color kJet = eng::Color::Rgb8(90, 220, 255);
constexpr eng::Color kLaser = eng::Color::Rgb8(255, 60, 80);
constexpr eng::Color kWisp = eng::Color::Rgb8(190, 110, 255);
constexpr eng::Color kLaserGreen = eng::Color::Rgb8(90, 255, 120);
constexpr eng::Color kHot = eng::Color::Rgb8(255, 250, 220);
constexpr float kOutline = 0.035f;

// Per power: the run and the cooldown (a cooldown at least as long as its run).
constexpr int kFlameTicks = 50, kFlameCooldown = 130;
// The run of a power and the life of its effect are separate numbers: the jet has 45 for both, but
// the flame runs 50 ticks while its effect lives 60, and the wisp 60 against 70.
constexpr int kJetTicks = 45, kJetCooldown = 110;
constexpr int kLaserTicks = 10, kLaserCooldown = 70;
constexpr int kShotTicks = 10, kShotCooldown = 60;
constexpr int kWispTicks = 60, kWispCooldown = 120;

// ---- Effect pieces ----

// A bolt: a small fast body that hurts the first enemy it touches and ends there, or by itself.
struct BoltDef {
    std::string_view name;
    // Width and height before any turn, so a laser is given as tall and thin, {0.2, 1.1}, even
    // though it ends up lying along x.
    eng::Vec2 size;
    // Drawn along the bolt's own x (a laser) or its own y (a fire shot).
    bool alongX = true;
    float damage = 0;
    int life = 40;
    // Gravity scale of the body; at 0 the bolt does not drop.
    float gravity = 0;
    eng::Color core = kHot;
};

// The body carries one small collider and two capsules, a team-coloured glow and a smaller core in
// the colour of the power. Two independent endings are attached, one on a hit and one on lifetime,
// so a bolt that meets nothing still goes away.
eng::GameObject* BuildBolt(eng::World& w, const BoltDef& def) {
    const EffectRoot bolt = BuildEffectRoot(w, {.name = def.name, .startsInactive = false});
    auto* root = bolt.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.05f);
    rb->SetGravityScale(def.gravity);
    // Continuous collision: without it a small fast body could pass right through a thin collider
    // between two physics steps.
    rb->SetBullet(true);
    // A glancing touch must not spin the bolt, or its long picture would no longer lie along its
    // flight.
    rb->SetFreezeRotation(true);
    // The circle follows the thinner side, so a 0.2 by 1.1 laser collides with radius 0.1 and a
    // 0.45 by 0.7 fire shot with 0.225. The drawn length does not widen what it hits.
    root->AddComponent<eng::CircleCollider2D>()->SetRadius(std::min(def.size.x, def.size.y) * 0.5f);
    // The capsules are built upright, so lying along x takes a quarter turn; only the pictures
    // turn, as the collider is round.
    const float turn = def.alongX ? 90.0f : 0.0f;
    auto* glow =
        AddSpritePart(w, *root, {"Glow", eng::Sprite::Capsule(def.size), eng::Color::White(), {}, 7, turn});
    kit::TintByTeamSeeThrough(*bolt.effect, *glow, 0.9f);
    // For a 0.2 by 1.1 laser the core is 0.09 by 0.77, and order 8 puts it over the glow at 7,
    // which remains visible as a rim.
    AddSpritePart(
        w, *root,
        {"Core", eng::Sprite::Capsule({def.size.x * 0.45f, def.size.y * 0.7f}), def.core, {}, 8, turn});
    kit::HurtEnemies(*root, *bolt.effect, {.damage = def.damage, .wait = 20});
    root->AddComponent<DestroyOnHit>()->TimeDestroy = 0.04f;
    kit::EndsByItself(*root, def.life);
    return root;
}

// A burning area that stays on the weapon: a trigger along the effect's own +y (or round it),
// particles blown along +y, and a lifetime of its own.
struct FlameDef {
    std::string_view name;
    // For a cone, the width and the length along +y; for a ring only x is read, as the diameter.
    eng::Vec2 areaSize;
    // Distance from the root to the near edge of the cone; a ring ignores it and is centred on the
    // root.
    float areaFrom = 0;
    // A ring round the weapon rather than a cone along +y.
    bool ring = false;
    float damage = 0;
    int wait = 10;
    int life = 60;
    eng::MinMax speed{6, 10};
    eng::Color core = kHot;
};

// The collider, the glow and the particle nozzle are all derived from the same def, so that what
// is seen and what hurts stay together. The area is a trigger in both shapes: it reports overlaps
// without pushing anyone.
eng::GameObject* BuildFlame(eng::World& w, const FlameDef& def) {
    const EffectRoot flame = BuildEffectRoot(w, {.name = def.name});
    auto* root = flame.object;
    // Its own kinematic body, so that the area adds nothing to the weapon it hangs under.
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::BodyType::Kinematic);
    if (def.ring) {
        auto* area = root->AddComponent<eng::CircleCollider2D>();
        // A ring 3.2 across gets a radius of 1.6.
        area->SetRadius(def.areaSize.x * 0.5f);
        area->SetTrigger(true);
    } else {
        auto* area = root->AddComponent<eng::BoxCollider2D>();
        area->SetSize(def.areaSize);
        // The offset places the centre of the box, hence the half length on top of areaFrom. For
        // the iron hand's flame, 0.9 + 1.3 = 2.2, so the box covers y from 0.9 to 3.5.
        area->SetOffset({0, def.areaFrom + def.areaSize.y * 0.5f});
        area->SetTrigger(true);
    }
    kit::HurtEnemies(*root, *flame.effect, {.damage = def.damage, .wait = def.wait, .keepCollider = true});
    // The nozzle sits at the near edge of a cone or the centre of a ring; the particles and the
    // core hang on it and move with it.
    auto* nozzle = AddPoint(w, *root, "Nozzle", {0, def.ring ? 0 : def.areaFrom, 0});
    auto* ps = nozzle->AddComponent<eng::ParticleSystem>();
    ps->shape = def.ring ? eng::EmitShape::Circle : eng::EmitShape::Cone;
    ps->angle = 14;
    // A ring emits from well inside its area: 3.2 * 0.35 = 1.12 against a trigger radius of 1.6,
    // leaving room for the particles to travel outwards.
    ps->radius = def.ring ? def.areaSize.x * 0.35f : 0.1f;
    ps->rateOverTime = 150;
    // Lifetime times speed sets how far the fire is seen to reach: with the default speeds from 6
    // * 0.2 = 1.2 to 10 * 0.32 = 3.2 units past the nozzle. Changing either alters the look only;
    // the hurting area comes from areaSize.
    ps->startLifetime = {0.2f, 0.32f};
    ps->startSpeed = def.speed;
    ps->startSize = {0.35f, 0.75f};
    ps->endSizeFactor = 0.2f;
    ps->colorOverLifetimeEnabled = true;
    // Full at birth and gone at the end of life, so particles fade out instead of popping away.
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    TintByTeam(*flame.effect, *ps);
    // Centred like the collider and as long, but a cone's glow is only 0.8 of its width: 0.72 for
    // a 0.9 box. It starts white because the team tint supplies the colour.
    auto* glow = AddSpritePart(w, *root,
                               {"Glow",
                                def.ring ? eng::Sprite::Circle(def.areaSize.x)
                                         : eng::Sprite::Capsule({def.areaSize.x * 0.8f, def.areaSize.y}),
                                eng::Color::White(),
                                {0, def.ring ? 0 : def.areaFrom + def.areaSize.y * 0.5f, 0},
                                6});
    kit::TintByTeamSeeThrough(*flame.effect, *glow, 0.35f);
    // The core keeps the colour of the power while the glow and the particles take the team's, so
    // both can be read from one effect.
    AddSpritePart(w, *nozzle, {"Core", eng::Sprite::Circle(0.45f), def.core.WithAlpha(0.9f), {}, 7});
    root->AddComponent<DestroyInTime>()->timeToDesactive = def.life;
    return root;
}

// ---- Shared weapon set-up ----

struct HandParts {
    // Has to be filled completely before BindPowerHand, which passes the indicator and contact on
    // as they are.
    WeaponRoot root;
    CollisionWeapon* contact = nullptr;
    eng::SpriteRenderer* indicator = nullptr;
};

// Links controller, ability and body for either weapon; Cont is the controller class to add. The
// one ability object serves all three powers, so it is the sole entry in Abilities. The addresses
// of data and colours are kept, so both must outlive the weapon. The controller is returned for
// settings that only one of the weapons has, such as spSkin.
template <class Cont>
Cont* BindPowerHand(const HandParts& parts, const WeaponData& data, const ColorSheme& colours,
                    PowerHandAbilities& ability, float maniement) {
    auto* cont = parts.root.object->AddComponent<Cont>();
    BindController(
        *cont, parts.root,
        {.data = &data, .ability = &ability, .indicator = parts.indicator, .contact = parts.contact});
    cont->colSch = &colours;
    cont->Abilities = {&ability};
    cont->Rb = parts.root.body;
    cont->maniement = maniement;
    ability.arme = parts.root.object;
    ability.rb = parts.root.body;
    return cont;
}

// Four names for three powers: the fireball is second because the flame fires it, which puts the
// jet at entry 2 although it is power 1. Do not index this list by power number.
const ParticleConteneur& IronHandEffects() {
    static const ParticleConteneur effects{
        {std::string(kIronHandFlameTemplate), std::string(kIronHandFireballTemplate),
         std::string(kIronHandJetTemplate), std::string(kIronHandLaserTemplate)}};
    return effects;
}

// Here the names do run in power order: fire, wisp, laser.
const ParticleConteneur& LanternEffects() {
    static const ParticleConteneur effects{{std::string(kLanternFireTemplate),
                                            std::string(kLanternWispTemplate),
                                            std::string(kLanternLaserTemplate)}};
    return effects;
}

// The hand's picture, drawn along its own +y and turned to point along the weapon's +x, so that
// a horizontal flip of it mirrors the hand across its length.
eng::SpriteRenderer* DrawHand(eng::World& w, eng::GameObject& parent) {
    // The turn of -90 maps (x, y) to (y, -x): the fingertip at (-0.14, 1.0) ends up at (1.0, 0.14)
    // in the weapon's frame.
    auto* hand = AddSpritePart(
        w, parent,
        {"Hand",
         eng::Sprite::Polygon(
             {{-0.24f, 0.2f}, {0.24f, 0.2f}, {0.32f, 0.62f}, {0.2f, 0.95f}, {-0.14f, 1.0f}, {-0.3f, 0.66f}})
             .WithOutline(kOutline),
         kSteel,
         {},
         2,
         -90});
    // Children of the hand, so their places are given in its unturned frame: the knuckles at (0,
    // 0.78) appear at (0.78, 0) on the weapon.
    AddSpriteParts(
        w, *hand->gameObject(),
        {{"Cuff", eng::Sprite::RoundedBox({0.56f, 0.34f}, 0.08f).WithOutline(kOutline), kSteelDark, {}, 3},
         {"Knuckles", eng::Sprite::RoundedBox({0.5f, 0.1f}, 0.04f), kSteelDark, {0, 0.78f, 0}, 3},
         {"Palm", eng::Sprite::Circle(0.2f), kSteelDark, {0.05f, 0.52f, 0}, 3}});
    return hand;
}

}  // namespace

// Three parallel lists of runs, cooldowns and colours, with the power number as index: entry 2,
// the laser, runs 10 ticks, has a cooldown of 70 and shows kLaser. A new power needs an entry in
// each.
const WeaponData& IronHandWeaponData() {
    static const WeaponData data{{kFlameTicks, kJetTicks, kLaserTicks},
                                 {kFlameCooldown, kJetCooldown, kLaserCooldown},
                                 {kFlame, kJet, kLaser}};
    return data;
}

const WeaponData& LanternWeaponData() {
    static const WeaponData data{{kShotTicks, kWispTicks, kLaserTicks},
                                 {kShotCooldown, kWispCooldown, kLaserCooldown},
                                 {kFlame, kWisp, kLaserGreen}};
    return data;
}

// The same colours in the same order as in IronHandWeaponData; change the two together, or the
// controller's two colour sources disagree.
const ColorSheme& IronHandColours() {
    static const ColorSheme colours{{kFlame, kJet, kLaser}};
    return colours;
}

// Has to match the colour list in LanternWeaponData entry by entry.
const ColorSheme& LanternColours() {
    static const ColorSheme colours{{kFlame, kWisp, kLaserGreen}};
    return colours;
}

// Drops the renderer DrawHand returns, which only BuildIronHand needs, to give the plain drawing
// function that kIronHandFamily holds.
void DrawIronHand(eng::World& w, eng::GameObject& parent) {
    DrawHand(w, parent);
}

// Lays the parts out along +x from the ring at 0.05 to the base at 1.16. The flame is left out
// because it is the indicator: BuildLantern adds it at the glass centre, x 0.74, with order 4 so
// that it shows over the glass at 2.
void DrawLantern(eng::World& w, eng::GameObject& parent) {
    AddSpriteParts(w, parent,
                   {{"Ring", eng::Sprite::Circle(0.34f).WithOutline(0.08f), kBrassDark, {0.05f, 0, 0}, 1},
                    {"Cap",
                     eng::Sprite::RoundedBox({0.24f, 0.62f}, 0.08f).WithOutline(kOutline),
                     kBrass,
                     {0.3f, 0, 0},
                     2},
                    {"Glass",
                     eng::Sprite::RoundedBox({0.72f, 0.56f}, 0.12f).WithOutline(kOutline),
                     kGlass,
                     {0.74f, 0, 0},
                     2},
                    {"Base",
                     eng::Sprite::RoundedBox({0.2f, 0.7f}, 0.06f).WithOutline(kOutline),
                     kBrass,
                     {1.16f, 0, 0},
                     3},
                    {"BarTop", eng::Sprite::Box({0.72f, 0.06f}), kBrassDark, {0.74f, 0.26f, 0}, 3},
                    {"BarBottom", eng::Sprite::Box({0.72f, 0.06f}), kBrassDark, {0.74f, -0.26f, 0}, 3}});
}

eng::GameObject* BuildIronHand(eng::World& w) {
    HandParts parts;
    // The box spans x from 0.55 - 0.45 = 0.1 to 1.0, covering the palm and fingers and leaving out
    // most of the cuff, where the weapon is held.
    parts.root = BuildWeaponRoot(w, {.name = kIronHandTemplate,
                                     .mass = 0.6f,
                                     .angularDrag = 1.5f,
                                     .boxSize = {0.9f, 0.55f},
                                     .boxOffset = {0.55f, 0},
                                     .gripAnchor = {0, -0.1f}});
    auto* skin = DrawHand(w, *parts.root.object);
    // Starts in the colour of power 0; order 5 keeps it above the hand and its details at 2 and 3.
    parts.indicator =
        AddSpritePart(w, *parts.root.object,
                      {"Gem", eng::Sprite::Circle(0.2f).WithOutline(0.03f), kFlame, {0.45f, 0.16f, 0}, 5});
    parts.contact =
        AddContact(*parts.root.object, {.damage = 0.08f, .chocpowerTete = 2, .chocpowerMember = 3});
    auto* ability = AddAbility<IronHandAbilities>(*parts.root.object, &IronHandEffects());
    ability->laserSpeed = ironhand::kLaserSpeed;
    ability->fireSpeed = ironhand::kFireSpeed;
    ability->fire = eng::SoundBank::Get("dash");
    ability->laser = eng::SoundBank::Get("attack");
    auto* cont = BindPowerHand<IronHandCont>(parts, IronHandWeaponData(), IronHandColours(), *ability,
                                             ironhand::kManiement);
    // The hand's own renderer, kept so that the controller can reach the picture.
    cont->spSkin = skin;
    return parts.root.object;
}

eng::GameObject* BuildLantern(eng::World& w) {
    HandParts parts;
    // The box spans x from 0.25 to 1.25, about from the cap to the far side of the base.
    parts.root = BuildWeaponRoot(w, {.name = kLanternTemplate,
                                     .mass = 0.6f,
                                     .angularDrag = 1.5f,
                                     .boxSize = {1.0f, 0.62f},
                                     .boxOffset = {0.75f, 0}});
    DrawLantern(w, *parts.root.object);
    // The flame in the glass shows the power drawn.
    parts.indicator =
        AddSpritePart(w, *parts.root.object, {"Flame", eng::Sprite::Circle(0.32f), kFlame, {0.74f, 0, 0}, 4});
    parts.contact =
        AddContact(*parts.root.object, {.damage = 0.08f, .chocpowerTete = 2, .chocpowerMember = 3});
    auto* ability = AddAbility<LampAbilities>(*parts.root.object, &LanternEffects());
    ability->laserSpeed = lantern::kLaserSpeed;
    ability->fireSpeed = lantern::kFireSpeed;
    ability->abilities = {eng::SoundBank::Get("dash"), eng::SoundBank::Get("whoosh"),
                          eng::SoundBank::Get("attack")};
    // The returned controller is not needed, as the lantern has no skin to hand over.
    BindPowerHand<LampCont>(parts, LanternWeaponData(), LanternColours(), *ability, lantern::kManiement);
    return parts.root.object;
}

void RegisterIronHandTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kIronHandTemplate), BuildIronHand);
    world.RegisterTemplate(std::string(kIronHandFlameTemplate), [](eng::World& w) {
        // Fields left out keep the FlameDef defaults, here a wait of 10, speeds of 6 to 10 and the
        // hot core. Designated initialisers must follow the order in which the struct declares its
        // fields.
        return BuildFlame(w, {.name = kIronHandFlameTemplate,
                              .areaSize = {0.9f, 2.6f},
                              .areaFrom = 0.9f,
                              .damage = ironhand::kFlameDamage,
                              .life = ironhand::kFlameLife});
    });
    world.RegisterTemplate(std::string(kIronHandFireballTemplate), [](eng::World& w) {
        // With equal sides the capsule is a plain disc, so alongX makes no visible difference. It
        // lives 30 instead of the default 40.
        return BuildBolt(w, {.name = kIronHandFireballTemplate,
                             .size = {0.4f, 0.4f},
                             .damage = ironhand::kFireballDamage,
                             .life = 30,
                             .core = kFlame});
    });
    world.RegisterTemplate(std::string(kIronHandJetTemplate), [](eng::World& w) {
        // Starts at 0.9 like the flame but is narrower and shorter, ending at 0.9 + 1.6 = 2.5
        // instead of 3.5, with faster particles.
        return BuildFlame(w, {.name = kIronHandJetTemplate,
                              .areaSize = {0.6f, 1.6f},
                              .areaFrom = 0.9f,
                              .damage = ironhand::kJetDamage,
                              .life = ironhand::kJetLife,
                              .speed = {10, 14},
                              .core = kJet});
    });
    world.RegisterTemplate(std::string(kIronHandLaserTemplate), [](eng::World& w) {
        return BuildBolt(w, {.name = kIronHandLaserTemplate,
                             .size = {0.2f, 1.1f},
                             .damage = ironhand::kLaserDamage,
                             .core = kLaser});
    });
}

void RegisterLanternTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kLanternTemplate), BuildLantern);
    world.RegisterTemplate(std::string(kLanternFireTemplate), [](eng::World& w) {
        // Stands along its own y, and the gravity scale of 0.2 makes it sink slowly, unlike the
        // other bolts.
        return BuildBolt(w, {.name = kLanternFireTemplate,
                             .size = {0.45f, 0.7f},
                             .alongX = false,
                             .damage = lantern::kFireDamage,
                             .gravity = 0.2f,
                             .core = kFlame});
    });
    world.RegisterTemplate(std::string(kLanternWispTemplate), [](eng::World& w) {
        // Centred on the root with a radius of 1.6; the low speeds keep the fire close to the
        // ring.
        return BuildFlame(w, {.name = kLanternWispTemplate,
                              .areaSize = {3.2f, 3.2f},
                              .ring = true,
                              .damage = lantern::kWispDamage,
                              .wait = 15,
                              .life = lantern::kWispLife,
                              .speed = {1, 3},
                              .core = kWisp});
    });
    world.RegisterTemplate(std::string(kLanternLaserTemplate), [](eng::World& w) {
        return BuildBolt(w, {.name = kLanternLaserTemplate,
                             .size = {0.2f, 1.1f},
                             .damage = lantern::kLaserDamage,
                             .core = kLaserGreen});
    });
}

}  // namespace game
