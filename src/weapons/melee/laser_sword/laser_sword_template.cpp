/*
 * Builds the sword and its two projectiles in code and registers the builders under their template
 * names. BuildLaserSword makes the root body first, hangs sprites, glyphs, a muzzle point and a
 * contact part on it, then adds the controller and abilities and wires them to those parts, so the
 * order of its steps follows what needs what. The two shot builders start from
 * kit::BuildProjectile and add their look and a particle trail. The ability tables and the shot
 * list are function-local statics, handed to the components by address and shared between swords.
 */
#include "weapons/melee/laser_sword/laser_sword_template.h"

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
#include "weapons/kit/projectile_template.h"
#include "weapons/kit/timers.h"
#include "weapons/melee/laser_sword/laser_sword.h"

namespace game {

namespace {
// The look: a gunmetal hilt with a steel emitter, a cyan glow round a pale core.
constexpr eng::Color kHilt = eng::Color::Rgb8(54, 58, 70);
constexpr eng::Color kEmitter = eng::Color::Rgb8(180, 188, 204);
constexpr eng::Color kGlow = eng::Color(0.35f, 0.95f, 1, 0.45f);
constexpr eng::Color kCore = eng::Color::Rgb8(205, 255, 255);
constexpr float kOutline = 0.035f;
// The glyph of each ability.
constexpr eng::Color kForceColour = eng::Color::Rgb8(70, 150, 255);
constexpr eng::Color kElectricColour = eng::Color::Rgb8(255, 226, 40);
constexpr eng::Color kThrowColour = eng::Color::Rgb8(235, 70, 235);

// The blade runs from this height to laser_sword::kTipHeight: 0.3 to 3.1, so 2.8 long with its
// centre at 1.7. The sprites and the collision box are both derived from these constants, which
// keeps the drawn blade and the solid one together when a value changes.
constexpr float kBladeBase = 0.3f;
constexpr float kBladeHalfWidth = 0.1f;
constexpr float kMass = 0.4f;
constexpr float kDrag = 1.2f;
constexpr float kManiement = 900;

// Abilities: run, cooldown. The throw's run is its least: it ends with the catch.
constexpr int kShotTicks = 12, kShotCooldown = 100;
constexpr int kThrowTicks = 60, kThrowCooldown = 150;
constexpr float kShotImpulse = 11;
// The shots are drawn flying up their frame.
constexpr float kShotTurn = -90;
constexpr float kShotMass = 0.35f;
constexpr int kShotLife = 45;
constexpr float kLaunchSpeed = 11;
constexpr float kSpin = 1000;

// Hands back the pointer it was given, so that a part can be added, layered and passed on in one
// expression. It dereferences s unchecked and needs a real renderer.
eng::SpriteRenderer* Foreground(eng::SpriteRenderer* s) {
    s->sortingLayerName = "Foreground";
    return s;
}

// Carries out of DrawLook the one renderer that is needed later: BuildLaserSword binds it as the
// controller's indicator.
struct SwordLook {
    eng::SpriteRenderer* core = nullptr;
};

SwordLook DrawLook(eng::World& w, eng::GameObject& parent) {
    const float b = kBladeBase, h = kBladeHalfWidth, tip = laser_sword::kTipHeight;
    SwordLook l;
    AddSpriteParts(
        w, parent,
        {{"Glow", eng::Sprite::Capsule({h * 5, tip - b + 0.3f}), kGlow, {0, (tip + b) * 0.5f, 0}, 1},
         {"Hilt",
          eng::Sprite::RoundedBox({0.22f, 0.62f}, 0.06f).WithOutline(kOutline),
          kHilt,
          {0, -0.05f, 0},
          3},
         {"Emitter",
          eng::Sprite::RoundedBox({0.36f, 0.14f}, 0.04f).WithOutline(kOutline),
          kEmitter,
          {0, 0.27f, 0},
          4}});
    // Added apart from the other parts because its renderer has to be kept.
    l.core = AddSpritePart(
        w, parent, {"Core", eng::Sprite::Capsule({h * 2, tip - b}), kCore, {0, (tip + b) * 0.5f, 0}, 2});
    return l;
}

// The three glyphs on the pommel, all hidden until the sword draws its first ability.
std::array<eng::GameObject*, 3> DrawGlyphs(eng::World& w, eng::GameObject& parent) {
    // One shared point for the three glyphs: they lie on top of each other and read properly with
    // a single one active.
    const eng::Vec3 at{0, -0.5f, 0};
    auto* ring = AddPoint(w, parent, "IndicForce", at);
    // The ring is a full disc with a smaller disc in the hilt's colour above it, so the hole has
    // to follow kHilt and keep the higher order.
    AddSpriteParts(w, *ring,
                   {{"Ring", eng::Sprite::Circle(0.52f).WithOutline(kOutline), kForceColour, {}, 6},
                    {"Hole", eng::Sprite::Circle(0.22f), kHilt, {}, 7}});
    auto* bolt = AddPoint(w, parent, "IndicElectric", at);
    // The foot is the top turned by half a turn: the corner (0.1, 0.3) becomes (-0.1, -0.3).
    // Change both together to keep the bolt symmetrical.
    AddSpriteParts(
        w, *bolt,
        {{"BoltTop",
          eng::Sprite::Polygon({{0.1f, 0.3f}, {-0.18f, -0.04f}, {0.06f, -0.04f}}).WithOutline(kOutline),
          kElectricColour,
          {},
          6},
         {"BoltFoot",
          eng::Sprite::Polygon({{-0.1f, -0.3f}, {0.18f, 0.04f}, {-0.06f, 0.04f}}).WithOutline(kOutline),
          kElectricColour,
          {},
          6}});
    auto* diamond = AddPoint(w, parent, "IndicThrow", at);
    AddSpriteParts(
        w, *diamond,
        {{"Diamond",
          eng::Sprite::Polygon({{0, 0.27f}, {0.2f, 0}, {0, -0.27f}, {-0.2f, 0}}).WithOutline(kOutline),
          kThrowColour,
          {},
          6}});
    // The order is that of the ability numbers, force 0, electric 1, throw 2, as in
    // LaserSwordWeaponData.
    return {ring, bolt, diamond};
}

// Adds the particles to the projectile's own root. At 120 a second, living 0.3 seconds at the
// longest, about 36 are alive at once, well below the cap of 120. The system is returned so that a
// caller can adjust it after the team tint has been set up.
eng::ParticleSystem* AddTrail(Effect& effect, eng::GameObject& root, float radius) {
    auto* ps = root.AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = radius;
    ps->rateOverTime = 120;
    ps->maxParticles = 120;
    ps->startLifetime = {0.15f, 0.3f};
    ps->startSpeed = {0, 1.5f};
    ps->startSize = {0.15f, 0.3f};
    ps->endSizeFactor = 0.15f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.85f, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    TintByTeam(effect, *ps);
    return ps;
}

eng::GameObject* BuildForce(eng::World& w) {
    const kit::ProjectileRoot made = kit::BuildProjectile(w, {.name = kLaserSwordForceTemplate,
                                                              .mass = kShotMass,
                                                              .radius = 0.55f,
                                                              .damage = laser_sword::kForceDamage,
                                                              .lifeTicks = kShotLife});
    Effect& effect = *made.root.effect;
    auto* root = made.root.object;
    // A crescent bowed forward (up its frame), in the team colour with a white edge.
    auto* crescent = Foreground(AddSpritePart(
        w, *root,
        {"Crescent",
         eng::Sprite::Polygon(
             {{-0.95f, -0.2f}, {-0.6f, 0.25f}, {0, 0.45f}, {0.6f, 0.25f}, {0.95f, -0.2f}, {0, -0.3f}}),
         eng::style::kTeam[0],
         {},
         7}));
    // The crescent alone is passed for tinting; the edge, one order higher, stays white against
    // any team colour.
    TintByTeam(effect, *crescent);
    Foreground(AddSpritePart(w, *root,
                             {"Edge",
                              eng::Sprite::Polygon({{-0.5f, 0.3f}, {0, 0.47f}, {0.5f, 0.3f}, {0, 0.36f}}),
                              eng::Color::White(),
                              {},
                              8}));
    AddTrail(effect, *root, 0.45f);
    return root;
}

eng::GameObject* BuildSpark(eng::World& w) {
    const kit::ProjectileRoot made = kit::BuildProjectile(w, {.name = kLaserSwordSparkTemplate,
                                                              .mass = kShotMass,
                                                              .radius = 0.42f,
                                                              .damage = laser_sword::kSparkDamage,
                                                              .lifeTicks = kShotLife});
    Effect& effect = *made.root.effect;
    auto* root = made.root.object;
    auto* halo =
        Foreground(AddSpritePart(w, *root, {"Halo", eng::Sprite::Circle(1.3f), eng::style::kTeam[0], {}, 6}));
    kit::TintByTeamSeeThrough(effect, *halo, 0.55f);
    Foreground(AddSpritePart(w, *root, {"Ball", eng::Sprite::Circle(0.6f), kElectricColour, {}, 7}));
    const eng::Vec2 arms[] = {{0.55f, 0.1f}, {-0.5f, 0.25f}, {0.1f, -0.55f}, {-0.2f, 0.5f}};
    // Turns each end point into a thin bar from the ball's centre to that point: as long as the
    // vector, centred halfway and rotated to its angle. For (0.55, 0.1) that is a bar about 0.56
    // long, centred at (0.275, 0.05) and turned by about 10 degrees.
    for (const eng::Vec2 a : arms)
        Foreground(AddSpritePart(w, *root,
                                 {"Arc", eng::Sprite::Box({a.Length(), 0.05f}),
                                  eng::Color(1, 1, 0.85f, 0.95f), eng::Vec3(a * 0.5f), 8, kit::AngleOf(a)}));
    // The yellow is assigned after AddTrail has made its TintByTeam call, so it is the last start
    // colour set during the build.
    AddTrail(effect, *root, 0.35f)->startColor = kElectricColour;
    return root;
}
}  // namespace

// Three parallel rows, run length, cooldown and colour, each indexed by ability number; a new
// ability needs an entry in all of them. The static is built on the first call and its address
// stays valid, which BindController's data pointer relies on.
const WeaponData& LaserSwordWeaponData() {
    static const WeaponData data{{kShotTicks, kShotTicks, kThrowTicks},
                                 {kShotCooldown, kShotCooldown, kThrowCooldown},
                                 {kForceColour, kElectricColour, kThrowColour}};
    return data;
}

// The entries are copies of the names under which RegisterLaserSwordTemplates registers the shots,
// so both must keep using the same constants.
const ParticleConteneur& LaserSwordShots() {
    static const ParticleConteneur shots{
        {std::string(kLaserSwordForceTemplate), std::string(kLaserSwordSparkTemplate)}};
    return shots;
}

// Draws the sprites alone, with no body, contact, glyphs or abilities, and drops the core's
// renderer since nothing here drives it.
void DrawLaserSword(eng::World& w, eng::GameObject& parent) {
    DrawLook(w, parent);
}

eng::GameObject* BuildLaserSword(eng::World& w) {
    const float tip = laser_sword::kTipHeight;
    // The box covers the blade and not the hilt: 0.25 wide, 2.8 high, centred at 1.7 above the
    // grip.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kLaserSwordTemplate,
                                                .mass = kMass,
                                                .drag = kDrag,
                                                .angularDrag = 1.5f,
                                                .gravityScale = LaserswordLaunch::kHeldGravity,
                                                .boxSize = {kBladeHalfWidth * 2.5f, tip - kBladeBase},
                                                .boxOffset = {0, (tip + kBladeBase) * 0.5f}});
    const SwordLook look = DrawLook(w, *root.object);
    const auto glyphs = DrawGlyphs(w, *root.object);
    auto* muzzle = AddPoint(w, *root.object, "Tip", {0, tip, 0});
    auto* col = AddContact(*root.object, {.damage = laser_sword::kBladeDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 5,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<LaserswordCont>();
    auto* shots = AddAbility<LaserswordAbilities>(*root.object, &LaserSwordShots());
    shots->rb = root.body;
    shots->SpawnPoint = &muzzle->transform();
    // Two empty slots, as many as LaserSwordShots has entries; keep the two counts equal.
    shots->bullets.assign(2, {});
    shots->speedLaunch = kShotImpulse;
    shots->defaultRot = kShotTurn;
    shots->force = eng::SoundBank::Get("whoosh");
    shots->electric = eng::SoundBank::Get("attack");
    auto* thrown = AddAbility<LaserswordLaunch>(*root.object);
    thrown->lasersword = cont;
    thrown->rbLasersword = root.body;
    thrown->telep = root.object->AddComponent<teleportable>();
    thrown->telep->SetEnabled(false);
    thrown->launch = eng::SoundBank::Get("whoosh");
    thrown->LaunchSpeed = kLaunchSpeed;
    thrown->RotSpeed = kSpin;

    BindController(*cont, root, {.data = &LaserSwordWeaponData(), .indicator = look.core, .contact = col});
    cont->Indic = glyphs;
    // One LaserswordAbilities component fills slots 0 and 1, so both shots share its state and are
    // told apart by ability number; the throw has its own component in slot 2.
    cont->Abilities = {shots, shots, thrown};
    cont->Rb = root.body;
    cont->maniement = kManiement;
    for (eng::GameObject* g : glyphs) g->SetActive(false);
    return root.object;
}

void RegisterLaserSwordTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kLaserSwordTemplate), BuildLaserSword);
    world.RegisterTemplate(std::string(kLaserSwordForceTemplate), BuildForce);
    world.RegisterTemplate(std::string(kLaserSwordSparkTemplate), BuildSpark);
}

}  // namespace game
