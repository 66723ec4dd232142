/*
 * Builds the gauntlet from sprites, a contact box, a controller and one ability, together with the
 * objects its powers show. The fields share FieldRoot, a hurting trigger that ends on a timer, and
 * the two shots share BuildShot, a projectile with its own body; each builder then adds its own
 * picture. The power number ties them together: it picks the damage here, and it is the position
 * in GauntletPowers by which the ability asks for an object. The names registered at the end must
 * be the ones in that list.
 */
#include "weapons/melee/gauntlet/gauntlet_template.h"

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
#include "weapons/melee/gauntlet/gauntlet.h"

namespace game {

namespace {
// The look: blued steel plates over a dark leather cuff, brass rivets.
constexpr eng::Color kSteel = eng::Color::Rgb8(120, 132, 156);
constexpr eng::Color kPlate = eng::Color::Rgb8(170, 182, 204);
constexpr eng::Color kLeather = eng::Color::Rgb8(78, 54, 40);
constexpr eng::Color kBrass = eng::Color::Rgb8(214, 170, 70);
constexpr float kOutline = 0.035f;

constexpr float kMass = 0.5f;
constexpr float kManiement = 900;
// Height of the knuckles above the wrist, which is at the origin. The contact box, the knuckle
// plate, the rivets and the spawn point follow from it, while the cuff, palm and gem have heights
// of their own and would have to be moved by hand.
constexpr float kKnuckles = 1.0f;

// All powers run and cool as ability 0.
constexpr int kPowerTicks = 20, kPowerCooldown = 110;
// Negative: the bolt and the ray leave where the stick points (a shot leaves against the aim).
constexpr float kBoltSpeed = -7;
constexpr float kRaySpeed = -12;
// Negative too, so that the glove kicks back against the shot.
constexpr float kRecoil = -15;
constexpr float kShotMass = 0.3f;
// In ticks, the same as kFieldTicks. Both are well below the cooldown of 110, so an object has
// ended by itself before its power comes round again; a longer life would have to stay under the
// cooldown too.
constexpr int kShotLife = 40;

// Returns its argument so that it can wrap a call that adds a part. The pointer must not be null.
eng::SpriteRenderer* Foreground(eng::SpriteRenderer* s) {
    s->sortingLayerName = "Foreground";
    return s;
}

// The two parts that GauntletCont changes later: it mirrors the palm and recolours the gem.
struct GloveLook {
    eng::SpriteRenderer* palm = nullptr;
    eng::SpriteRenderer* gem = nullptr;
};

// Shared by BuildGauntlet and DrawGauntlet, so the weapon in the hand and the plain picture cannot
// drift apart.
GloveLook DrawLook(eng::World& w, eng::GameObject& parent) {
    GloveLook l;
    AddSpriteParts(w, parent,
                   {{"Cuff",
                     eng::Sprite::RoundedBox({0.62f, 0.4f}, 0.08f).WithOutline(kOutline),
                     kLeather,
                     {0, 0.05f, 0},
                     1},
                    {"Knuckles",
                     eng::Sprite::RoundedBox({0.72f, 0.26f}, 0.1f).WithOutline(kOutline),
                     kPlate,
                     {0, kKnuckles - 0.12f, 0},
                     4}});
    // The palm plate, narrower on the thumb side: the side it mirrors.
    l.palm = AddSpritePart(
        w, parent,
        {"Palm",
         eng::Sprite::Polygon(
             {{-0.34f, 0.22f}, {0.34f, 0.22f}, {0.4f, 0.55f}, {0.3f, 0.85f}, {-0.34f, 0.85f}, {-0.42f, 0.5f}})
             .WithOutline(kOutline),
         kSteel,
         {},
         2});
    // The gem, the rivets, the cuff and the knuckle plate are symmetric about x = 0, so mirroring
    // the palm alone turns the whole glove. The red is that of power 0 and stays only where no
    // controller repaints it.
    l.gem = AddSpritePart(
        w, parent,
        {"Gem", eng::Sprite::Circle(0.3f).WithOutline(kOutline), eng::Color(1, 0, 0, 1), {0, 0.52f, 0}, 5});
    for (const float x : {-0.22f, 0.22f})
        AddSpritePart(w, parent, {"Rivet", eng::Sprite::Circle(0.08f), kBrass, {x, kKnuckles - 0.12f, 0}, 5});
    return l;
}

// A field: a trigger on the glove's body (it adds no mass), hurting enemies, ending by itself.
EffectRoot FieldRoot(eng::World& w, std::string_view name, float radius, int power) {
    const EffectRoot field = BuildEffectRoot(w, {.name = name});
    auto* area = field.object->AddComponent<eng::CircleCollider2D>();
    area->SetRadius(radius);
    area->SetTrigger(true);
    area->SetDensity(0);
    // The power number indexes kPowerDamage, so it must be 0 to 4 and match the object's place in
    // GauntletPowers.
    kit::HurtEnemies(*field.object, *field.effect, {.damage = gauntlet::kPowerDamage[power], .wait = 15});
    // The field counts its own 40 ticks, twice the 20 of the ability's run, so it is still there
    // after that run is over.
    field.object->AddComponent<DestroyInTime>()->timeToDesactive = gauntlet::kFieldTicks;
    return field;
}

eng::ParticleSystem* AddMotes(Effect& effect, eng::GameObject& root, float radius, eng::Color colour,
                              eng::MinMax speed) {
    auto* ps = root.AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = radius;
    ps->rateOverTime = 90;
    ps->maxParticles = 120;
    ps->startLifetime = {0.25f, 0.45f};
    // Speeds count outward from the centre, so a negative range, such as the vortex passes, makes
    // the motes fall inward.
    ps->startSpeed = speed;
    ps->startSize = {0.15f, 0.3f};
    ps->startColor = colour;
    // Motes shrink to a fifth of their size as they age, the largest from 0.3 to 0.06, while the
    // alpha keys below fade them from 0.9 at birth to 0 at the end.
    ps->endSizeFactor = 0.2f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.9f, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    (void)effect;
    return ps;
}

// The power's colour round a team-coloured rim.
void DrawDisc(eng::World& w, Effect& effect, eng::GameObject& root, float radius, eng::Color colour) {
    // Circle takes a diameter. For a radius of 1 the rim reaches 1.0 and the core 0.75, which
    // leaves a ring a quarter of the radius wide where the team's colour shows alone. kTeam[0] is
    // only the colour the rim starts with.
    auto* rim = Foreground(
        AddSpritePart(w, root, {"Rim", eng::Sprite::Circle(radius * 2), eng::style::kTeam[0], {}, 6}));
    kit::TintByTeamSeeThrough(effect, *rim, 0.55f);
    Foreground(
        AddSpritePart(w, root, {"Core", eng::Sprite::Circle(radius * 1.5f), colour.WithAlpha(0.6f), {}, 7}));
}

eng::GameObject* BuildFlame(eng::World& w) {
    const EffectRoot f = FieldRoot(w, kGauntletFlameTemplate, 1.0f, 0);
    DrawDisc(w, *f.effect, *f.object, 1.0f, eng::Color(1, 0.15f, 0.05f, 1));
    AddMotes(*f.effect, *f.object, 0.7f, eng::Color::Rgb8(255, 140, 30), {1, 3});
    return f.object;
}

eng::GameObject* BuildVortex(eng::World& w) {
    const EffectRoot f = FieldRoot(w, kGauntletVortexTemplate, 1.5f, 2);
    auto* pull = f.object->AddComponent<eng::PointEffector2D>();
    // Negative pulls towards the centre; a positive value would push enemies out.
    pull->forceMagnitude = -40;
    // The mask is written for an owner of team 0. Adding the effector to PointEff gives the effect
    // a handle on it, so the two lines belong together.
    pull->colliderMask = kit::EnemyBodiesOfTeam0();
    f.effect->PointEff.push_back(pull);
    DrawDisc(w, *f.effect, *f.object, 1.5f, eng::Color(1, 0, 1, 1));
    Foreground(AddSpritePart(w, *f.object,
                             {"Eye", eng::Sprite::Circle(0.6f), eng::Color(0.3f, 0, 0.35f, 0.9f), {}, 8}));
    AddMotes(*f.effect, *f.object, 1.4f, eng::Color(1, 0.4f, 1, 1), {-3, -1.5f});
    return f.object;
}

eng::GameObject* BuildThorns(eng::World& w) {
    // The trigger's 1.2 lies between the disc's edge at 1.0 and the spikes' tips at 1.35.
    const EffectRoot f = FieldRoot(w, kGauntletThornsTemplate, 1.2f, 3);
    DrawDisc(w, *f.effect, *f.object, 1.0f, eng::Color(0, 1, 0, 1));
    for (int k = 0; k < 8; ++k) {
        auto* thorn = AddPoint(w, *f.object, "Thorn", {});
        // Each spike hangs on a pivot at the centre, with its base 0.6 away, so turning the pivot
        // swings it round the disc. Eight steps of 45 degrees close the circle; another number of
        // thorns needs another angle.
        thorn->transform().SetLocalRotation(45.0f * static_cast<float>(k));
        Foreground(AddSpritePart(
            w, *thorn,
            {"Spike",
             eng::Sprite::Polygon({{-0.12f, 0.6f}, {0.12f, 0.6f}, {0, 1.35f}}).WithOutline(kOutline),
             eng::Color::Rgb8(60, 200, 60),
             {},
             8}));
    }
    return f.object;
}

eng::GameObject* BuildShot(eng::World& w, std::string_view name, int power, float radius, eng::Color colour) {
    const kit::ProjectileRoot made = kit::BuildProjectile(w, {.name = name,
                                                              .mass = kShotMass,
                                                              .radius = radius,
                                                              .damage = gauntlet::kPowerDamage[power],
                                                              .lifeTicks = kShotLife});
    Effect& effect = *made.root.effect;
    auto* root = made.root.object;
    // The pictures are scaled from the body's radius: the bolt's 0.35 gives a halo reaching 0.455
    // and a core reaching 0.28, so the team's colour shows as a band round the power's own.
    auto* halo = Foreground(
        AddSpritePart(w, *root, {"Halo", eng::Sprite::Circle(radius * 2.6f), eng::style::kTeam[0], {}, 6}));
    kit::TintByTeamSeeThrough(effect, *halo, 0.6f);
    Foreground(AddSpritePart(w, *root, {"Core", eng::Sprite::Circle(radius * 1.6f), colour, {}, 7}));
    auto* trail = AddMotes(effect, *root, radius * 0.6f, colour, {0, 0.5f});
    trail->trailsEnabled = true;
    trail->trailLifetime = 0.15f;
    return root;
}

eng::GameObject* BuildBolt(eng::World& w) {
    return BuildShot(w, kGauntletBoltTemplate, 1, 0.35f, eng::Color(0, 1, 1, 1));
}
eng::GameObject* BuildRay(eng::World& w) {
    return BuildShot(w, kGauntletRayTemplate, 4, 0.3f, eng::Color(1, 0.5f, 0, 1));
}
}  // namespace

// Holds one entry per list because every power runs as ability 0. The object is static, so the
// pointer BuildGauntlet gives to the controller stays valid. The gem's colours come from
// GauntletCont's own table, not from the white here.
const WeaponData& GauntletWeaponData() {
    static const WeaponData data{{kPowerTicks}, {kPowerCooldown}, {eng::Color::White()}};
    return data;
}

// The order is the power number. GauntletPower looks for a body on entries 1 and 4 and treats the
// rest as fields, so moving a name also means changing kBolt, kRay, the colours and the damage
// table.
const ParticleConteneur& GauntletPowers() {
    static const ParticleConteneur powers{
        {std::string(kGauntletFlameTemplate), std::string(kGauntletBoltTemplate),
         std::string(kGauntletVortexTemplate), std::string(kGauntletThornsTemplate),
         std::string(kGauntletRayTemplate)}};
    return powers;
}

// Picture only: no body, contact or controller is added, and the returned parts are not needed.
void DrawGauntlet(eng::World& w, eng::GameObject& parent) {
    DrawLook(w, parent);
}

eng::GameObject* BuildGauntlet(eng::World& w) {
    // The box is 1.0 high and its centre is raised by half of that, so it runs from the wrist at y
    // = 0 to the knuckles at y = 1.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kGauntletTemplate,
                                                .mass = kMass,
                                                .angularDrag = 1.5f,
                                                .boxSize = {0.72f, kKnuckles},
                                                .boxOffset = {0, kKnuckles * 0.5f}});
    const GloveLook look = DrawLook(w, *root.object);
    // At y = 1.3, which is 0.3 beyond the end of the box. The burning field does not use this
    // point, but its kAbove has the same height, so the two should be changed together.
    auto* knuckles = AddPoint(w, *root.object, "Knuckles", {0, kKnuckles + 0.3f, 0});
    auto* col = AddContact(*root.object, {.damage = 0.05f,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 4,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<GauntletCont>();
    auto* power = AddAbility<GauntletPower>(*root.object, &GauntletPowers());
    power->arme = root.object;
    power->rb = root.body;
    power->SpawnPoint = &knuckles->transform();
    power->ability = eng::SoundBank::Get("attack");
    // MakeObjects takes its count from the size of `bullets`; left empty, no power would get an
    // object. The slots stay null until the first use.
    power->bullets.assign(GauntletCont::kPowerCount, {});
    power->Champ.assign(GauntletCont::kPowerCount, {});
    power->SpeedBullet = kBoltSpeed;
    power->SpeedRay = kRaySpeed;
    power->Recoil = true;
    power->recoilForce = kRecoil;

    // The gem is given as the indicator, the sprite the controller recolours, so DrawLook must
    // have run before this.
    BindController(*cont, root, {.data = &GauntletWeaponData(), .indicator = look.gem, .contact = col});
    cont->Abilities = {power};
    cont->spSkin = look.palm;
    cont->Rb = root.body;
    cont->maniement = kManiement;
    return root.object;
}

void RegisterGauntletTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kGauntletTemplate), BuildGauntlet);
    world.RegisterTemplate(std::string(kGauntletFlameTemplate), BuildFlame);
    world.RegisterTemplate(std::string(kGauntletBoltTemplate), BuildBolt);
    world.RegisterTemplate(std::string(kGauntletVortexTemplate), BuildVortex);
    world.RegisterTemplate(std::string(kGauntletThornsTemplate), BuildThorns);
    world.RegisterTemplate(std::string(kGauntletRayTemplate), BuildRay);
}

}  // namespace game
