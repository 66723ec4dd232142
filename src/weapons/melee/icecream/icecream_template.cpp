/*
 * Builds two templates, the ice cream and the scoop it throws, and registers both by name. The
 * weapon's builder makes the root, the pictures, the contact part, the controller and the ability
 * in turn, then ties them together with BindController. The ability is told of the scoop by the
 * template name listed in IceCreamEffects, so that name and the registered one have to stay the
 * same.
 */
#include "weapons/melee/icecream/icecream_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/ball.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shooting.h"
#include "weapons/melee/icecream/icecream.h"

namespace game {

namespace {
// The look: a waffle cone, a vanilla scoop and a top scoop in the ready colour (white once used).
constexpr eng::Color kCone = eng::Color::Rgb8(214, 160, 90);
constexpr eng::Color kWaffle = eng::Color::Rgb8(170, 112, 56);
constexpr eng::Color kVanilla = eng::Color::Rgb8(255, 244, 214);
constexpr eng::Color kStrawberry = eng::Color::Rgb8(255, 140, 180);
constexpr float kOutline = 0.035f;

constexpr float kTop = 1.9f;

constexpr int kThrowTicks = 10;
constexpr int kCooldownTicks = 70;
// Multiplied by the tick length in IceCreamCont::AimForce: with a tick of 0.02 s, a unit aim would
// give a force of 1600 * 0.02 = 32.
constexpr float kManiment = 1600;
constexpr int kScoopPool = 3;
constexpr float kScoopSpeed = 9;

// Shared by the real weapon and by the bare picture of DrawIceCream, so a change here shows in
// both. The sorting orders 1 to 4 stack the parts from the cone up to the top scoop.
eng::SpriteRenderer* DrawParts(eng::World& w, eng::GameObject& parent) {
    AddSpriteParts(
        w, parent,
        {{"Cone",
          eng::Sprite::Polygon({{0, -0.1f}, {0.3f, 1.1f}, {-0.3f, 1.1f}}).WithOutline(kOutline),
          kCone,
          {},
          1},
         {"Waffle A", eng::Sprite::Box({0.04f, 0.9f}), kWaffle, {0.06f, 0.62f, 0}, 2, 12},
         {"Waffle B", eng::Sprite::Box({0.04f, 0.9f}), kWaffle, {-0.06f, 0.62f, 0}, 2, -12},
         {"Vanilla", eng::Sprite::Circle(0.66f).WithOutline(kOutline), kVanilla, {0, 1.2f, 0}, 3}});
    // Added apart from the others because its renderer is the return value: BuildIceCream hands it
    // to BindController as the indicator.
    return AddSpritePart(
        w, parent, {"Top", eng::Sprite::Circle(0.56f).WithOutline(kOutline), kStrawberry, {0, 1.68f, 0}, 4});
}
}  // namespace

const WeaponData& IceCreamWeaponData() {
    // Static because BuildIceCream passes its address on, so it has to outlive the call. The
    // colour is the one the top scoop is drawn in, which keeps the built picture and the ready
    // colour alike.
    static const WeaponData data{{kThrowTicks}, {kCooldownTicks}, {kStrawberry}};
    return data;
}

const ParticleConteneur& IceCreamEffects() {
    static const ParticleConteneur effects{{std::string(kIceCreamScoopTemplate)}};
    return effects;
}

void DrawIceCream(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent);
}

eng::GameObject* BuildIceCream(eng::World& w) {
    // The offset raises the box by half its height, so that the grip lies at its lower edge: 1.9 *
    // 0.5 = 0.95 puts the box between 0 and 1.9.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kIceCreamTemplate,
                                                .mass = 0.6f,
                                                .angularDrag = 1.5f,
                                                .boxSize = {0.6f, kTop},
                                                .boxOffset = {0, kTop * 0.5f}});
    auto* top = DrawParts(w, *root.object);
    // A child of the root, so the throw point moves and turns with the weapon.
    auto* hand = AddPoint(w, *root.object, "Scoop", {0, kTop, 0});

    auto* col = AddContact(*root.object, {.damage = icecream::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 4,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<IceCreamCont>();
    cont->rbIceCream = root.body;
    cont->maniment = kManiment;
    auto* toss = AddAbility<InstantReUsed>(*root.object, &IceCreamEffects());
    toss->arme = root.object;
    toss->rb = root.body;
    toss->SpawnPoint = &hand->transform();
    toss->shot = eng::SoundBank::Get("whoosh");
    // Sets the number of slots only; no scoop is built at this point.
    toss->bullets.resize(kScoopPool);
    toss->SpeedBullet = kScoopSpeed;
    toss->num = -1;
    // Comes last, since it takes the finished ability, indicator and contact part.
    BindController(*cont, root,
                   {.data = &IceCreamWeaponData(), .ability = toss, .indicator = top, .contact = col});
    return root.object;
}

eng::GameObject* BuildIceCreamScoop(eng::World& w) {
    // A scoop in the thrower's colour that falls in an arc and splats on what it meets.
    const EffectRoot scoop = BuildEffectRoot(w, {.name = kIceCreamScoopTemplate, .startsInactive = false});
    auto* root = scoop.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.3f);
    rb->SetGravityScale(0.5f);
    // Left solid, unlike a trigger, so the scoop bumps into what it meets instead of passing
    // through.
    root->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
    auto* look = root->AddComponent<eng::SpriteRenderer>();
    look->sprite = eng::Sprite::Circle(0.62f).WithOutline(0.03f);
    look->sortingOrder = 7;
    TintByTeam(*scoop.effect, *look);
    auto* hit = root->AddComponent<ColisionAera>();
    hit->DAMAGE = icecream::kScoopDamage;
    hit->ContactRed = hit->ContactGreen = hit->ContactPurple = true;
    scoop.effect->colAera = {hit};
    auto* splat = root->AddComponent<ball>();
    splat->InstantDestroy = true;
    splat->IsViolet = true;
    // Bounds the life of a scoop that meets nothing. Its 60 ticks are fewer than the 70 of the
    // cooldown; weigh both, and the pool of 3, when changing one of them.
    kit::EndsByItself(*root, icecream::kScoopTicks);
    // Turned off by hand as the last step, since the root was asked not to start inactive: the
    // parts above are added while it is still active.
    root->SetActive(false);
    return root;
}

void RegisterIceCreamTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kIceCreamTemplate), BuildIceCream);
    world.RegisterTemplate(std::string(kIceCreamScoopTemplate), BuildIceCreamScoop);
}

}  // namespace game
