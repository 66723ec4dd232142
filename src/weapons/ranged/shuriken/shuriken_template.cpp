/*
 * Builds the held shuriken, the star it throws and the fire of its dash, and registers the three
 * builders under their template names. BuildShuriken puts the controller and both abilities on one
 * object and wires them to each other; the abilities reach the star and the fire by name, through
 * ShurikenStars and ShurikenFire. The tag "arme" links this code to FireDash, which leaves objects
 * carrying it as they are, so each builder tags its whole tree after adding the children.
 */
#include "weapons/ranged/shuriken/shuriken_template.h"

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
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/shuriken/shuriken.h"

namespace game {

namespace {
constexpr eng::Color kSteel = eng::Color::Rgb8(176, 186, 204);
constexpr eng::Color kSteelDark = eng::Color::Rgb8(70, 76, 92);
constexpr eng::Color kFlame = eng::Color::Rgb8(255, 128, 30);
constexpr eng::Color kFlameCore = eng::Color::Rgb8(255, 230, 120);
constexpr float kOutline = 0.035f;

constexpr int kThrowTicks = 10;
// Cooldowns are set when a use starts, not when it ends. The dash's 30 ticks therefore fall within
// its 90, and a full cycle costs 3 x 28 + 90 = 174 ticks of cooldown.
constexpr int kThrowCooldown = 28;
constexpr int kDashTicks = 30;
constexpr int kDashCooldown = 90;

constexpr float kStarSize = 0.6f;

// The weapon's own parts keep their looks and layers through the dash: all carry "arme".
void TagAsWeapon(eng::GameObject& obj) {
    // Must be the same text as the tag that FireDash compares with. Only children present at the
    // time of the call are reached.
    obj.SetTag("arme");
    for (eng::Transform* child : obj.transform().children()) TagAsWeapon(*child->gameObject());
}

// Two steel squares turned against each other round a dark hub: an eight-pointed star.
eng::SpriteRenderer* DrawStar(eng::World& w, eng::GameObject& parent, float size, eng::Color colour) {
    // The second square and the hub hang under the first. The second turns 45 degrees more, 90 in
    // all, which for a square looks like 0, so the two stand 45 degrees apart. Returning the first
    // piece lets a caller show or hide the whole star through one object.
    auto* back = AddSpritePart(
        w, parent, {"StarA", eng::Sprite::Box({size, size}).WithOutline(kOutline), colour, {}, 2, 45});
    AddSpritePart(w, *back->gameObject(),
                  {"StarB", eng::Sprite::Box({size, size}).WithOutline(kOutline), colour, {}, 3, 45});
    AddSpritePart(w, *back->gameObject(), {"Hub", eng::Sprite::Circle(size * 0.35f), kSteelDark, {}, 4});
    return back;
}

}  // namespace

const WeaponData& ShurikenWeaponData() {
    // Entry 0 is the throw and entry 1 the dash, the same numbering that activePower uses. The
    // data is static because controllers are bound to its address.
    static const WeaponData data{
        {kThrowTicks, kDashTicks}, {kThrowCooldown, kDashCooldown}, {eng::style::kAccent, kFlame}};
    return data;
}

const ParticleConteneur& ShurikenStars() {
    static const ParticleConteneur effects{{std::string(kShurikenStarTemplate)}};
    return effects;
}

const ParticleConteneur& ShurikenFire() {
    // The dash passes its weapon's variance (0) as its ability number.
    static const ParticleConteneur effects{{std::string(kShurikenFireTemplate)}};
    return effects;
}

void DrawShuriken(eng::World& w, eng::GameObject& parent) {
    DrawStar(w, parent, kStarSize, kSteel);
}

eng::GameObject* BuildShuriken(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kShurikenTemplate, .mass = 0.4f, .angularDrag = 1});
    auto* cc = root.object->AddComponent<eng::CircleCollider2D>();
    // A radius of 0.36 lies between the squares' half side, 0.3, and their half diagonal, about
    // 0.42, so the circle follows the star's outline closely.
    cc->SetRadius(kStarSize * 0.6f);
    auto* held = DrawStar(w, *root.object, kStarSize, kSteel);
    // Both signs occupy the same spot above the star, which works because the controller shows one
    // at a time.
    auto* throwSign = AddPoint(w, *root.object, "ThrowIndicator", {0, 0.85f, 0});
    DrawStar(w, *throwSign, 0.26f, eng::style::kAccent);
    auto* dashSign = AddPoint(w, *root.object, "DashIndicator", {0, 0.85f, 0});
    AddSpriteParts(w, *dashSign,
                   {{"Flame", eng::Sprite::Triangle({0.34f, 0.46f}).WithOutline(kOutline), kFlame, {}, 5},
                    {"Core", eng::Sprite::Triangle({0.16f, 0.24f}), kFlameCore, {0, -0.06f, 0}, 6}});
    // Both start hidden; the controller's Start turns on the one that NumAbility names.
    throwSign->SetActive(false);
    dashSign->SetActive(false);
    auto* muzzle = AddPoint(w, *root.object, "Muzzle", {0, 0.2f, 0});
    // Comes after the star, the signs and the muzzle: a sprite added under the weapon later would
    // go untagged and vanish during the dash.
    TagAsWeapon(*root.object);

    auto* col = AddContact(*root.object, {.damage = 0.06f, .chocpowerTete = 2, .chocpowerMember = 2});
    auto* cont = root.object->AddComponent<ShurikenCont>();
    auto* launch = AddAbility<InstantReUsed>(*root.object, &ShurikenStars());
    launch->arme = root.object;
    launch->rb = root.body;
    launch->SpawnPoint = &muzzle->transform();
    launch->shot = eng::SoundBank::Get("whoosh");
    // The pool gets its slots here; they hold nothing yet.
    launch->bullets.resize(shuriken::kPool);
    launch->SpeedBullet = shuriken::kThrowSpeed;
    launch->num = -1;
    auto* dash = AddAbility<FireDash>(*root.object, &ShurikenFire());
    dash->shuriken = cont;
    // The fire is made as a child of the weapon, so it travels with the dash.
    dash->arme = root.object;
    dash->rb = root.body;
    dash->SpawnPoint = &root.object->transform();
    dash->fire = eng::SoundBank::Get("dash");
    // The circle that the dash turns off and on again is the weapon's own, added above.
    dash->cc = cc;
    dash->speedDash = shuriken::kSpeedDash;

    // The binding takes the throw as the ability; the dash is reached through fireDash, which
    // activePower chooses on the fourth use.
    BindController(*cont, root, {.data = &ShurikenWeaponData(), .ability = launch, .contact = col});
    // The first piece of the star, so that switching off its object hides the pieces under it as
    // well.
    cont->spBase = held;
    cont->indic = {throwSign, dashSign};
    cont->Launch = launch;
    cont->fireDash = dash;
    cont->maniment = shuriken::kManiment;
    cont->rbShuriken = root.body;
    cont->NumAbility = 0;
    return root.object;
}

eng::GameObject* BuildShurikenStar(eng::World& w) {
    const EffectRoot star = BuildEffectRoot(w, {.name = kShurikenStarTemplate, .startsInactive = false});
    auto* root = star.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.08f);
    rb->SetGravityScale(0.3f);
    // Without angular drag a spinning star does not slow down in flight.
    rb->SetAngularDrag(0);
    // Continuous collision, as a small fast star could otherwise skip past a thin body between
    // steps.
    rb->SetBullet(true);
    // Solid, not a trigger, so the star really strikes what it meets. 0.24 lies between the half
    // side, 0.21, and the half diagonal, about 0.3, of its 0.42 squares.
    root->AddComponent<eng::CircleCollider2D>()->SetRadius(0.24f);
    auto* face = DrawStar(w, *root, 0.42f, eng::Color::White());
    TintByTeam(*star.effect, *face);
    kit::HurtEnemies(*root, *star.effect, {.damage = shuriken::kStarDamage, .wait = 20});
    // A star ends soon after a hit or, if it strikes nothing, when the life set on the next line
    // runs out.
    root->AddComponent<DestroyOnHit>()->TimeDestroy = 0.04f;
    kit::EndsByItself(*root, shuriken::kStarLife);
    // Thrown stars hang under the fighter: the dash must leave them alone.
    TagAsWeapon(*root);
    return root;
}

eng::GameObject* BuildShurikenFire(eng::World& w) {
    const EffectRoot fire = BuildEffectRoot(w, {.name = kShurikenFireTemplate});
    auto* root = fire.object;
    auto* area = root->AddComponent<eng::CircleCollider2D>();
    // Half the glow's diameter of 2.2, so the rim of the glow marks the reach of the burn. Change
    // the two together.
    area->SetRadius(1.1f);
    // A trigger, so the fire detects bodies without pushing them or the fighter around.
    area->SetTrigger(true);
    kit::HurtEnemies(*root, *fire.effect,
                     {.damage = shuriken::kFireDamage, .wait = 12, .keepCollider = true});
    auto* glow = AddSpritePart(w, *root, {"Glow", eng::Sprite::Circle(2.2f), eng::Color::White(), {}, 6});
    kit::TintByTeamSeeThrough(*fire.effect, *glow, 0.55f);
    // No timer ends the fire: FireDash switches it on when the dash starts and off when it
    // finishes, and keeps the same object for later dashes.
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.5f;
    ps->rateOverTime = 140;
    ps->startLifetime = {0.2f, 0.45f};
    ps->startSpeed = {1, 4};
    ps->startSize = {0.4f, 0.9f};
    ps->endSizeFactor = 0.1f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    TintByTeam(*fire.effect, *ps);
    AddSpritePart(w, *root, {"Core", eng::Sprite::Circle(0.9f), kFlameCore.WithAlpha(0.8f), {}, 7});
    // The fire hangs under the weapon and so under the fighter; without the tag the dash could
    // fade the very flames it lights.
    TagAsWeapon(*root);
    return root;
}

// The names must match those in ShurikenStars and ShurikenFire, and all three have to be
// registered before the weapon is used, since the abilities create their objects by name.
void RegisterShurikenTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kShurikenTemplate), BuildShuriken);
    world.RegisterTemplate(std::string(kShurikenStarTemplate), BuildShurikenStar);
    world.RegisterTemplate(std::string(kShurikenFireTemplate), BuildShurikenFire);
}

}  // namespace game
