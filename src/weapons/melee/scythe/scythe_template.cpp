/*
 * Builds the scythe and the crescent it throws, and registers both as templates by name. DrawParts
 * makes the sprites for the bare drawing and the real weapon alike; BuildScythe adds the body,
 * contact damage, controller and throwing ability around them. The ability isn't given the
 * crescent itself but ScytheEffects, whose one entry is the name RegisterScytheTemplates registers
 * BuildScytheCrescent under, so both places have to use the same constant.
 */
#include "weapons/melee/scythe/scythe_template.h"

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
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shooting.h"
#include "weapons/melee/scythe/scythe.h"

namespace game {

namespace {
// The look: a pale-violet blade when ready (grey once used) and a dark wooden handle.
constexpr eng::Color kReady = eng::Color::Rgb8(200, 170, 255);
constexpr eng::Color kWood = eng::Color::Rgb8(96, 66, 44);
constexpr eng::Color kBand = eng::Color::Rgb8(60, 60, 70);
constexpr float kOutline = 0.035f;

constexpr int kThrowTicks = 10;
constexpr int kCooldownTicks = 90;
constexpr int kCrescentPool = 2;
constexpr float kCrescentSpeed = 7;

struct Look {
    eng::SpriteRenderer* blade = nullptr;
    eng::SpriteRenderer* handle = nullptr;
};

// Places the handle from y -0.2 to 3.0 (length 3.2, centred at 1.4), so the grip at y 0 sits just
// above its foot. Returns the two sprites the controller mirrors; the band, at x 0, has no side to
// change.
Look DrawParts(eng::World& w, eng::GameObject& parent) {
    Look look;
    look.handle = AddSpritePart(w, parent,
                                {"Handle",
                                 eng::Sprite::Capsule({0.16f, scythe::kLength}).WithOutline(kOutline),
                                 kWood,
                                 {scythe::kOffset, scythe::kLength * 0.5f - 0.2f, 0},
                                 1});
    // The blade drawn across its own y axis, which the rotation lays along the world's x: a
    // vertical flip turns it over to the other side. Drawn reaching to its own negative y, and
    // built flipped: it reaches right, the side an aim to the right gives it.
    look.blade = AddSpritePart(w, parent,
                               {"Blade",
                                eng::Sprite::Polygon({{-0.1f, 0.05f},
                                                      {0.22f, -0.35f},
                                                      {0.3f, -1.0f},
                                                      {0.12f, -1.7f},
                                                      {0.02f, -1.05f},
                                                      {-0.18f, -0.4f}})
                                    .WithOutline(kOutline),
                                kReady,
                                {scythe::kOffset, scythe::kLength - 0.35f, 0},
                                2,
                                -90});
    // With the -90 degree turn, local +y points to world +x, so the flipped blade reaches 1.7
    // units right of its x of 0.12, to about 1.82. ScytheCont::Mirror relies on the same pairing:
    // flipY true means right.
    look.blade->flipY = true;
    AddSpritePart(
        w, parent,
        {"Band", eng::Sprite::RoundedBox({0.24f, 0.2f}, 0.05f), kBand, {0, scythe::kLength - 0.45f, 0}, 3});
    return look;
}
}  // namespace

const WeaponData& ScytheWeaponData() {
    // The lists have one entry each, for the one ability: 10 ticks of run, 90 of cooldown. Static,
    // because BuildScythe hands out its address.
    static const WeaponData data{{kThrowTicks}, {kCooldownTicks}, {kReady}};
    return data;
}

const ParticleConteneur& ScytheEffects() {
    static const ParticleConteneur effects{{std::string(kScytheCrescentTemplate)}};
    return effects;
}

void DrawScythe(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent);
}

eng::GameObject* BuildScythe(eng::World& w) {
    // The box has the handle's length and centre height but stays at x 0, so mirroring has to move
    // only the sprites and the hinge, whose anchor starts at x 0.12.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kScytheTemplate,
                                                .mass = 0.9f,
                                                .angularDrag = 1.5f,
                                                .boxSize = {0.3f, scythe::kLength},
                                                .boxOffset = {0, scythe::kLength * 0.5f - 0.2f},
                                                .gripAnchor = {scythe::kOffset, 0}});
    const Look look = DrawParts(w, *root.object);
    auto* tip = AddPoint(w, *root.object, "Tip", {0, scythe::kLength, 0});

    auto* col = AddContact(*root.object, {.damage = scythe::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 5,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<ScytheCont>();
    // Mirror needs both sprites: the handle is set here, the blade comes in through BindController
    // as the indicator.
    cont->spManche = look.handle;
    auto* reap = AddAbility<InstantReUsed>(*root.object, &ScytheEffects());
    reap->arme = root.object;
    reap->rb = root.body;
    reap->SpawnPoint = &tip->transform();
    reap->shot = eng::SoundBank::Get("whoosh");
    reap->bullets.resize(kCrescentPool);
    reap->SpeedBullet = kCrescentSpeed;
    reap->num = -1;
    BindController(*cont, root,
                   {.data = &ScytheWeaponData(), .ability = reap, .indicator = look.blade, .contact = col});
    return root.object;
}

eng::GameObject* BuildScytheCrescent(eng::World& w) {
    // A crescent of the thrower's colour that cuts the enemy parts it passes through.
    const EffectRoot crescent =
        BuildEffectRoot(w, {.name = kScytheCrescentTemplate, .startsInactive = false});
    auto* root = crescent.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.25f);
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    auto* cc = root->AddComponent<eng::CircleCollider2D>();
    cc->SetRadius(0.5f);
    // A trigger overlaps bodies without pushing them, which is what lets the crescent pass
    // through.
    cc->SetTrigger(true);
    auto* look = AddSpritePart(
        w, *root, {"Crescent", eng::Sprite::Circle(1.0f).WithOutline(0.03f), eng::Color::White(), {}, 7});
    TintByTeam(*crescent.effect, *look);
    // A dark disc laid over the bright one, not a real gap: it covers x from -0.62 to 0.18, which
    // leaves a crescent 0.32 thick at the right edge. The collider stays the full circle of radius
    // 0.5.
    AddSpritePart(
        w, *root,
        {"Hollow", eng::Sprite::Circle(0.8f), eng::Color(0.1f, 0.08f, 0.16f, 1), {-0.22f, 0, 0}, 8});
    auto* hit = root->AddComponent<ColisionAera>();
    hit->DAMAGE = scythe::kCrescentDamage;
    hit->ContactRed = hit->ContactGreen = hit->ContactPurple = true;
    crescent.effect->colAera = {hit};
    kit::EndsByItself(*root, scythe::kCrescentTicks);
    // Switched off as the last step, once its parts are in place, since startsInactive was passed
    // as false above.
    root->SetActive(false);
    return root;
}

void RegisterScytheTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kScytheTemplate), BuildScythe);
    world.RegisterTemplate(std::string(kScytheCrescentTemplate), BuildScytheCrescent);
}

}  // namespace game
