/*
 * Assembles the pistol, its bullet and the bullet's spark from code, and registers one builder for
 * each under its template name. The gun's builder makes the body and pictures first, then the
 * contact, the controller and two abilities, and last ties them together through the controller's
 * fields. Both abilities take their bullets from the same one-entry effect list. The bullet's
 * builder in turn instantiates the spark by name as its own child, so that template has to be
 * registered by the time a bullet is built.
 */
#include "weapons/ranged/gun/gun_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/knock_back_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/ball.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/gun/gun.h"

namespace game {

namespace {
constexpr eng::Color kSteel = eng::Color::Rgb8(70, 78, 92);
constexpr eng::Color kSteelLight = eng::Color::Rgb8(150, 160, 176);
constexpr eng::Color kGrip = eng::Color::Rgb8(96, 62, 40);
constexpr eng::Color kReloadColour = eng::Color::Rgb8(255, 200, 40);
constexpr float kOutline = 0.035f;

// The grip hangs to the gun's +x side of the barrel; the hand holds it there.
constexpr eng::Vec2 kGripAt{0.2f, 0.12f};
// Off the centre line in x, so mirroring the gun moves it to the other side.
constexpr eng::Vec3 kIndicatorAt{0.11f, 0.42f, 0};

// In ticks: how long the fan ability stays active, and the wait before it can be used again.
constexpr int kFanTicks = 10;
constexpr int kFanCooldown = 140;
// The reload sign shows as long as the reload lasts.
constexpr int kReloadSignTicks = gunCont::kReloadTicks + gun::kRepeatTicks;

// The parts that BuildGun hands to the facing flip. The barrel is left out: it is a plain box
// centred on x = 0 and looks the same mirrored.
struct GunLook {
    eng::SpriteRenderer* slide = nullptr;
    eng::SpriteRenderer* grip = nullptr;
    eng::SpriteRenderer* guard = nullptr;
};

// Shared by the working gun and by the picture-only DrawGun, so a change here shows in both.
GunLook DrawGunParts(eng::World& w, eng::GameObject& parent) {
    GunLook look;
    // The slide lies along the barrel; drawn along its own x, turned to the gun's +y.
    look.slide = AddSpritePart(w, parent,
                               {"Slide",
                                eng::Sprite::RoundedBox({1.15f, 0.3f}, 0.06f).WithOutline(kOutline),
                                kSteel,
                                {0, 0.62f, 0},
                                3,
                                90});
    // Centred at 1.2 - 0.08 = 1.12 and 0.2 long, it ends at 1.22, just past the muzzle point.
    AddSpritePart(w, parent,
                  {"Barrel",
                   eng::Sprite::Box({0.12f, 0.2f}).WithOutline(kOutline),
                   kSteelLight,
                   {0, gun::kMuzzleHeight - 0.08f, 0},
                   2});
    look.grip = AddSpritePart(w, parent,
                              {"Grip",
                               eng::Sprite::RoundedBox({0.42f, 0.22f}, 0.07f).WithOutline(kOutline),
                               kGrip,
                               {kGripAt.x, kGripAt.y, 0},
                               2});
    look.guard = AddSpritePart(w, parent,
                               {"Guard",
                                eng::Sprite::RoundedBox({0.2f, 0.24f}, 0.08f).WithOutline(kOutline),
                                kSteelLight,
                                {0.16f, 0.36f, 0},
                                1});
    return look;
}

// Built on the first call and kept for the whole run, because the abilities are given its address.
// The bullet is entry 0.
const ParticleConteneur& BulletList() {
    static const ParticleConteneur effects{{std::string(kGunBulletTemplate)}};
    return effects;
}

// Starts hidden; the controller switches it on when the magazine is empty. It is not among the
// flipped parts, so it keeps its place on the gun whichever way the gun faces.
eng::GameObject* BuildReloadSign(eng::World& w, eng::GameObject& gun) {
    auto* sign = AddPoint(w, gun, "Reload", {-0.4f, 0.7f, 0});
    AddSpriteParts(
        w, *sign,
        {{"Ring", eng::Sprite::Circle(0.3f).WithOutline(0.06f), kReloadColour, {}, 8},
         {"Arrow", eng::Sprite::Triangle({0.14f, 0.14f}), eng::style::kOutline, {0.02f, 0.03f, 0}, 9, -90}});
    // 50 reload ticks plus the normal 12 between shots: the sign hides after 62.
    sign->AddComponent<DestroyInTime>()->timeToDesactive = kReloadSignTicks;
    sign->SetActive(false);
    return sign;
}

// One burst of ten particles at time 0 and nothing after it: the steady rate is zero and the
// system doesn't loop. At speed 6 for 0.25 seconds a particle gets at most 1.5 units away.
eng::GameObject* BuildBulletPop(eng::World& w) {
    auto* root = w.CreateObject(std::string(kGunBulletPopTemplate));
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->looping = false;
    ps->rateOverTime = 0;
    ps->bursts = {{0, 10}};
    ps->startLifetime = {0.12f, 0.25f};
    ps->startSpeed = {2, 6};
    ps->startSize = {0.08f, 0.16f};
    ps->startColor = eng::Color::Rgb8(255, 235, 150);
    ps->startColor2 = eng::Color::Rgb8(255, 170, 60);
    ps->sortingLayerName = "Foreground";
    return root;
}

}  // namespace

// Each list has a single entry because the gun has one special ability, number 0. The repeating
// shot isn't listed; its pace comes from TimeRepeatShoot. The object is static since the
// controller is given its address.
const WeaponData& GunWeaponData() {
    static const WeaponData data{{kFanTicks}, {kFanCooldown}, {eng::style::kAccent}};
    return data;
}

const ParticleConteneur& GunEffects() {
    return BulletList();
}

void DrawGun(eng::World& w, eng::GameObject& parent) {
    DrawGunParts(w, parent);
}

eng::GameObject* BuildGun(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kGunTemplate,
                                                .mass = 0.5f,
                                                .angularDrag = 1,
                                                .boxSize = {0.3f, 1.1f},
                                                .boxOffset = {0, 0.62f},
                                                .gripAnchor = kGripAt});
    const GunLook look = DrawGunParts(w, *root.object);
    auto* indicator = AddSpritePart(
        w, *root.object,
        {"Indicator", eng::Sprite::Circle(0.16f).WithOutline(0.03f), eng::style::kAccent, kIndicatorAt, 5});
    auto* muzzle = AddPoint(w, *root.object, "Muzzle", {0, gun::kMuzzleHeight, 0});
    auto* muzzleSprite = muzzle->AddComponent<eng::SpriteRenderer>();
    // The fan takes its launch point from a sprite renderer's transform, so the muzzle carries one
    // that is switched off and shows nothing.
    muzzleSprite->SetEnabled(false);

    auto* col = AddContact(*root.object, {.damage = 0.05f, .chocpowerTete = 2, .chocpowerMember = 2});
    auto* cont = root.object->AddComponent<gunCont>();

    auto* repeat = AddAbility<InstanteProjectil>(*root.object, &BulletList());
    repeat->arme = root.object;
    repeat->rb = root.body;
    repeat->SpawnPoint = &muzzle->transform();
    repeat->shot = eng::SoundBank::Get("hit");
    repeat->volume = 0.5f;
    // Six slots cover the fastest fire: with a shot every 12 ticks and a life of 45, at most four
    // bullets are in flight (fired at ticks 0, 12, 24 and 36).
    repeat->bullets.resize(gun::kShotPool);
    repeat->SpeedBullet = gun::kShotSpeed;
    // Along the barrel, which the aim force turns to the aim.
    repeat->DirArme = true;
    repeat->defaultRot = 0;
    // Ratios 0 and 1 choose the gun's own +y, the way the barrel points.
    repeat->xRatioRel = 0;
    repeat->yRatioRel = 1;
    repeat->Recoil = true;
    repeat->recoilForce = gun::kShotRecoil;
    repeat->parentWeap = false;

    auto* fan = AddAbility<gunTrileShot>(*root.object, &BulletList());
    fan->gun = cont;
    fan->arme = root.object;
    fan->rb = root.body;
    fan->sp = muzzleSprite;
    fan->SpawnPoint = &muzzle->transform();
    fan->shot = eng::SoundBank::Get("whoosh");
    fan->bullets.resize(gun::kFanBullets);
    // Negative on purpose: the ability multiplies it by -1.7, so -1.25 becomes an impulse of 2.125
    // along the aim. A positive value would send the fan backwards.
    fan->SpeedBullet = gun::kFanSpeed;
    fan->recoil = gun::kFanRecoil;
    // With five bullets and 11 degrees the turns are 0, -11, 11, -22 and 22, a fan 44 degrees
    // wide.
    fan->angleDispers = gun::kFanAngle;

    // The fan is bound as the numbered ability; the repeating shot reaches the controller through
    // ConstantShot instead.
    BindController(*cont, root,
                   {.data = &GunWeaponData(), .ability = fan, .indicator = indicator, .contact = col});
    cont->TripleShot = fan;
    cont->ConstantShot = repeat;
    cont->TimeRepeatShoot = gun::kRepeatTicks;
    cont->spGun = look.slide;
    cont->Rb = root.body;
    cont->maniement = gun::kManiement;
    cont->Reload = BuildReloadSign(w, *root.object);
    // A new part that sits off the centre line must be added here, or it stays behind when the gun
    // changes side. The slide flips vertically because it is turned by 90 degrees: its own y lies
    // across the gun. The muzzle needs no entry, being at x = 0.
    cont->flip = {.threshold = 0,
                  .anchors = {root.hinge},
                  .moved = {&look.slide->transform(), &indicator->transform(), &look.grip->transform(),
                            &look.guard->transform()},
                  .flipVertical = {look.slide},
                  .flipHorizontal = {indicator, look.grip, look.guard}};
    return root.object;
}

eng::GameObject* BuildGunBullet(eng::World& w) {
    // On the weapon layer: it flies through walls unless the bullets-collide-with-walls rule
    // moves it to the launched-object layer.
    const EffectRoot bullet = BuildEffectRoot(
        w, {.name = kGunBulletTemplate, .layer = layers::kWeapon[0], .startsInactive = false});
    auto* root = bullet.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    // The light mass sets the speed: an impulse of 1.9 gives 1.9 / 0.05 = 38 units per second.
    rb->SetMass(gun::kBulletMass);
    rb->SetGravityScale(0);
    // Continuous collision, since a circle this small and fast could otherwise pass through a thin
    // body between two physics steps.
    rb->SetBullet(true);
    root->AddComponent<eng::CircleCollider2D>()->SetRadius(0.11f);
    auto* glow = root->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::Sprite::Capsule({0.24f, 0.5f}).WithOutline(0.03f);
    glow->sortingOrder = 7;
    TintByTeam(*bullet.effect, *glow);

    // Damage by the touched part, once: the bullet goes a tick after its first contact.
    auto* hit = root->AddComponent<ColisionAera>();
    hit->DAMAGE = gun::kBulletDamage;
    hit->ContactRed = hit->ContactGreen = hit->ContactPurple = true;
    bullet.effect->colAera = {hit};
    root->AddComponent<AdaptCollision>();

    auto* end = root->AddComponent<ball>();
    end->InstantDestroy = true;
    end->col = eng::Color::Rgb8(255, 220, 120);
    end->sizeChild = 1;
    // The spark is a child of the bullet and is kept switched off, so its burst doesn't play when
    // the bullet is made. If it can't be instantiated, the bullet is still built, with no
    // explosion set.
    auto* pop = w.Instantiate(kGunBulletPopTemplate, root);
    end->shootExplosion = pop ? pop->GetComponent<eng::ParticleSystem>() : nullptr;
    if (pop) pop->SetActive(false);
    kit::EndsByItself(*root, gun::kBulletLife);
    return root;
}

// The names are the keys the effect list and the bullet's builder look up, so they must match
// those constants.
void RegisterGunTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kGunTemplate), BuildGun);
    world.RegisterTemplate(std::string(kGunBulletTemplate), BuildGunBullet);
    world.RegisterTemplate(std::string(kGunBulletPopTemplate), BuildBulletPop);
}

}  // namespace game
