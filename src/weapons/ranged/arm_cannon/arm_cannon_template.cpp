#include "weapons/ranged/arm_cannon/arm_cannon_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/knock_back_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/ball.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/projectile_blast.h"
#include "weapons/kit/shapes.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/arm_cannon/arm_cannon.h"

namespace game {

namespace {
constexpr eng::Color kShell = eng::Color::Rgb8(64, 70, 86);
constexpr eng::Color kShellLight = eng::Color::Rgb8(140, 148, 166);
constexpr eng::Color kGreen = eng::Color::Rgb8(80, 240, 90);
constexpr eng::Color kRed = eng::Color::Rgb8(255, 50, 50);
constexpr eng::Color kViolet = eng::Color::Rgb8(190, 90, 255);
constexpr float kOutline = 0.035f;

eng::SpriteRenderer* DrawParts(eng::World& w, eng::GameObject& parent, float up) {
    const float along = up * 90;
    auto* body = AddSpritePart(w, parent,
                               {"Body",
                                eng::Sprite::RoundedBox({1.2f, 0.55f}, 0.2f).WithOutline(kOutline),
                                kGreen,
                                {0, up * 0.55f, 0},
                                3,
                                along});
    AddSpriteParts(w, parent,
                   {{"Shell",
                     eng::Sprite::RoundedBox({1.35f, 0.3f}, 0.1f).WithOutline(kOutline),
                     kShell,
                     {0.2f, up * 0.5f, 0},
                     4,
                     along},
                    {"Barrel",
                     eng::Sprite::RoundedBox({0.45f, 0.36f}, 0.08f).WithOutline(kOutline),
                     kShellLight,
                     {0, up * (arm_cannon::kMuzzle - 0.2f), 0},
                     2,
                     along},
                    {"Grip",
                     eng::Sprite::RoundedBox({0.18f, 0.34f}, 0.05f).WithOutline(kOutline),
                     kShell,
                     {0, 0, 0},
                     1}});
    return body;
}

EffectRoot Projectile(eng::World& w, std::string_view name, int layer, float mass, float radius,
                      float gravity) {
    const EffectRoot made = BuildEffectRoot(w, {.name = name, .layer = layer, .startsInactive = false});
    auto* rb = made.object->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(mass);
    rb->SetGravityScale(gravity);
    rb->SetBullet(true);
    made.object->AddComponent<eng::CircleCollider2D>()->SetRadius(radius);
    return made;
}

// A glow in a fixed colour around a core in the owner's team colour.
void Glow(eng::World& w, const EffectRoot& made, eng::Color colour, float size) {
    AddSpritePart(w, *made.object, {"Glow", eng::Sprite::Circle(size), colour.WithAlpha(0.75f), {}, 6});
    auto* core = AddSpritePart(
        w, *made.object,
        {"Core", eng::Sprite::Circle(size * 0.45f).WithOutline(0.03f), eng::Color::White(), {}, 7});
    TintByTeam(*made.effect, *core);
}

// A burst of sparks when switched on, or (burst 0) a slow stream of `rate` while on.
eng::ParticleSystem* Sparks(eng::GameObject& o, eng::Color a, eng::Color b, int burst, float rate) {
    return kit::AddSparks(o, {.burst = burst,
                              .rate = rate,
                              .speed = burst > 0 ? eng::MinMax{2, 6} : eng::MinMax{0, 0.5f},
                              .from = a,
                              .to = b});
}

eng::GameObject* BuildPop(eng::World& w) {
    auto* root = w.CreateObject(std::string(kArmCannonPopTemplate));
    Sparks(*root, eng::Color::Rgb8(220, 255, 255), kShellLight, 8, 0);
    return root;
}

eng::GameObject* BuildPellet(eng::World& w) {
    // On the weapon layer: through walls unless the bullets-collide-with-walls rule moves it.
    const EffectRoot made = Projectile(w, kArmCannonPelletTemplate, layers::kWeapon[0], 0.04f, 0.1f, 0);
    auto* glow = made.object->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::Sprite::Capsule({0.2f, 0.42f}).WithOutline(0.03f);
    glow->sortingOrder = 7;
    TintByTeam(*made.effect, *glow);
    auto* hit = made.object->AddComponent<ColisionAera>();
    hit->DAMAGE = arm_cannon::kPelletDamage;
    hit->ContactRed = hit->ContactGreen = hit->ContactPurple = true;
    made.effect->colAera = {hit};
    made.object->AddComponent<AdaptCollision>();
    auto* end = made.object->AddComponent<ball>();
    end->InstantDestroy = true;
    end->col = eng::Color::Rgb8(200, 255, 255);
    end->sizeChild = 1;
    auto* pop = w.Instantiate(kArmCannonPopTemplate, made.object);
    end->shootExplosion = pop ? pop->GetComponent<eng::ParticleSystem>() : nullptr;
    if (pop) pop->SetActive(false);
    kit::EndsByItself(*made.object, arm_cannon::kPelletLife);
    return made.object;
}

eng::GameObject* BuildGreenBall(eng::World& w) {
    const EffectRoot made =
        Projectile(w, kArmCannonGreenBallTemplate, layers::kAbility[0], 0.12f, 0.32f, 0.05f);
    Glow(w, made, kGreen, 0.8f);
    Sparks(*made.object, kGreen, eng::Color::Rgb8(200, 255, 200), 0, 40);
    auto* hit = made.object->AddComponent<ColisionAera>();
    hit->DAMAGE = arm_cannon::kGreenDamage;
    hit->ContactRed = hit->ContactGreen = hit->ContactPurple = true;
    made.effect->colAera = {hit};
    auto* end = made.object->AddComponent<ball>();
    end->col = kGreen;
    end->sizeChild = 2;
    auto* pop = w.Instantiate(kArmCannonPopTemplate, made.object);
    end->shootExplosion = pop ? pop->GetComponent<eng::ParticleSystem>() : nullptr;
    if (pop) pop->SetActive(false);
    kit::EndsByItself(*made.object, 70);
    return made.object;
}

eng::GameObject* BuildGreenFlash(eng::World& w) {
    const EffectRoot made = BuildEffectRoot(w, {.name = kArmCannonGreenFlashTemplate});
    AddSpritePart(w, *made.object, {"Ring", eng::Sprite::Circle(0.9f), kGreen.WithAlpha(0.5f), {}, 8});
    Sparks(*made.object, kGreen, eng::Color::White(), 16, 0);
    made.object->AddComponent<DestroyInTime>()->timeToDesactive = 10;
    return made.object;
}

eng::GameObject* BuildLaser(eng::World& w) {
    const EffectRoot made = BuildEffectRoot(w, {.name = kArmCannonLaserTemplate, .startsInactive = false});
    auto* root = made.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.1f);
    rb->SetGravityScale(0);
    rb->SetBullet(true);
    // The beam runs down its own -y, the way it flies, and goes through what it meets.
    auto* beam = root->AddComponent<eng::CapsuleCollider2D>();
    beam->SetSize({0.35f, 3.2f});
    beam->SetOffset({0, -1.4f});
    beam->SetTrigger(true);
    AddSpriteParts(
        w, *root,
        {{"Beam", eng::Sprite::Capsule({0.42f, 3.4f}), kRed.WithAlpha(0.85f), {0, -1.4f, 0}, 8},
         {"Heart", eng::Sprite::Capsule({0.14f, 3.1f}), eng::Color::Rgb8(255, 230, 230), {0, -1.4f, 0}, 9}});
    auto* hit = root->AddComponent<ColisionAera>();
    hit->DAMAGE = arm_cannon::kLaserDamage;
    hit->ContactRed = hit->ContactGreen = hit->ContactPurple = true;
    hit->RemoveCollider = true;
    hit->DefaultTime = 60;
    made.effect->colAera = {hit};
    kit::EndsByItself(*root, 40);
    return root;
}

eng::GameObject* BuildLaserPrep(eng::World& w) {
    const EffectRoot made =
        BuildEffectRoot(w, {.name = kArmCannonLaserPrepTemplate, .startsInactive = false});
    // Its first child is the flash at the muzzle, detached on first use.
    auto* flash = AddPoint(w, *made.object, "LaserFlash", {});
    AddSpritePart(w, *flash,
                  {"Flash", eng::Sprite::Circle(1.1f), eng::Color::Rgb8(255, 200, 200, 200), {}, 9});
    Sparks(*flash, kRed, eng::Color::White(), 20, 0);
    flash->AddComponent<DestroyInTime>()->timeToDesactive = 10;
    auto* glow =
        AddSpritePart(w, *made.object, {"Charge", eng::Sprite::Circle(0.55f), kRed.WithAlpha(0.7f), {}, 8});
    auto* core = AddSpritePart(w, *glow->gameObject(),
                               {"Core", eng::Sprite::Circle(0.25f), eng::Color::White(), {}, 9});
    TintByTeam(*made.effect, *core);
    auto* ps = Sparks(*made.object, kRed, eng::Color::Rgb8(255, 170, 120), 0, 50);
    // Sparks drawn in towards the muzzle.
    ps->startSpeed = {-2.5f, -1.5f};
    ps->radius = 0.9f;
    // It hides itself once the charge is over.
    made.object->AddComponent<DestroyInTime>()->timeToDesactive = ArmCannonRedLaser::kBraceTicks;
    return made.object;
}

eng::GameObject* BuildPlasma(eng::World& w) {
    const EffectRoot made = Projectile(w, kArmCannonPlasmaTemplate, layers::kAbility[0], 0.1f, 0.2f, 0.3f);
    auto* root = made.object;
    Glow(w, made, kViolet, 0.55f);
    Sparks(*root, kViolet, eng::Color::Rgb8(240, 200, 255), 0, 35);
    auto* stick = root->AddComponent<eng::HingeJoint2D>();
    stick->SetEnabled(false);
    // Its flight, and its fuse once stuck.
    root->AddComponent<DestroyInTime>()->timeToDesactive = arm_cannon::kPlasmaFlight;
    auto* fuse = root->AddComponent<DestroyInTime>();
    fuse->timeToDesactive = arm_cannon::kPlasmaFuse;
    fuse->SetEnabled(false);
    const kit::ShotBlast blast = kit::AddShotBlast(w, *root, *made.effect,
                                                   {.name = "PlasmaBlast",
                                                    .damage = arm_cannon::kPlasmaDamage,
                                                    .startSize = 1.3f,
                                                    .growth = 0.2f,
                                                    .ticks = 16,
                                                    .push = 14,
                                                    .hot = eng::Color::Rgb8(245, 220, 255),
                                                    .cool = kViolet});
    auto* p = root->AddComponent<plasma>();
    p->Joint = stick;
    p->explosion = blast.object;
    p->SoundEnd = eng::SoundBank::Get("explosion");
    p->rb = root->GetComponent<eng::Rigidbody2D>();
    p->dit = fuse;
    return root;
}

}  // namespace

const WeaponData& ArmCannonWeaponData() {
    static const WeaponData data{{10, arm_cannon::kLaserTicks, 10}, {130, 220, 150}, {kGreen, kRed, kViolet}};
    return data;
}

const ColorSheme& ArmCannonColours() {
    static const ColorSheme colours{{kGreen, kRed, kViolet}};
    return colours;
}

void DrawArmCannon(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent, 1);
}

eng::GameObject* BuildArmCannon(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kArmCannonTemplate,
                                                .mass = 0.6f,
                                                .angularDrag = 1,
                                                .boxSize = {0.55f, 1.6f},
                                                .boxOffset = {0, -0.55f}});
    auto* body = DrawParts(w, *root.object, -1);
    auto* muzzle = AddPoint(w, *root.object, "MuzzlePoint", {0, -arm_cannon::kMuzzle - 0.1f, 0});
    eng::Transform* spawn = &muzzle->transform();

    auto* col = AddContact(*root.object, {.damage = 0.06f, .chocpowerTete = 2, .chocpowerMember = 2});
    auto* cont = root.object->AddComponent<ArmCannonCont>();

    static const ParticleConteneur pellets{{std::string(kArmCannonPelletTemplate)}};
    static const ParticleConteneur greens{
        {std::string(kArmCannonGreenBallTemplate), std::string(kArmCannonGreenFlashTemplate)}};
    static const ParticleConteneur lasers{
        {std::string(kArmCannonLaserTemplate), std::string(kArmCannonLaserPrepTemplate)}};
    static const ParticleConteneur plasmas{{std::string(kArmCannonPlasmaTemplate)}};

    auto* repeat = AddAbility<InstanteProjectil>(*root.object, &pellets);
    repeat->SetUp({.arme = root.object,
                   .rb = root.body,
                   .spawn = spawn,
                   .shot = eng::SoundBank::Get("bip"),
                   .size = arm_cannon::kPellets,
                   .speed = arm_cannon::kPelletSpeed});
    repeat->volume = 0.4f;
    // Along the barrel, which the aim force turns to the aim; drawn along +y, flying along -y.
    repeat->DirArme = true;
    repeat->defaultRot = 0;
    repeat->yRatioRel = -1;
    repeat->Recoil = true;
    repeat->recoilForce = -5;
    repeat->parentWeap = false;

    auto* green = AddAbility<ArmCannonGreen>(*root.object, &greens);
    green->SetUp({.arme = root.object,
                  .rb = root.body,
                  .spawn = spawn,
                  .shot = eng::SoundBank::Get("whoosh"),
                  .size = 1,
                  .speed = arm_cannon::kGreenSpeed});
    green->Recoil = true;
    green->recoilForce = -25;

    auto* laser = AddAbility<ArmCannonRedLaser>(*root.object, &lasers);
    laser->arme = root.object;
    laser->rb = root.body;
    laser->SpawnPoint = spawn;
    laser->shot = eng::SoundBank::Get("dash");
    laser->prep = eng::SoundBank::Get("whoosh");
    laser->SpeedBullet = arm_cannon::kLaserSpeed;
    laser->recoilForce = arm_cannon::kLaserPull;

    auto* plasmaShot = AddAbility<InstanteProjectil>(*root.object, &plasmas);
    plasmaShot->SetUp({.arme = root.object,
                       .rb = root.body,
                       .spawn = spawn,
                       .shot = eng::SoundBank::Get("whoosh"),
                       .size = 3,
                       .speed = arm_cannon::kPlasmaSpeed});
    plasmaShot->defaultRot = 0;
    plasmaShot->Recoil = true;
    plasmaShot->recoilForce = -15;
    plasmaShot->parentWeap = false;

    BindController(*cont, root,
                   {.data = &ArmCannonWeaponData(), .ability = green, .indicator = body, .contact = col});
    cont->colSch = &ArmCannonColours();
    cont->Abilities = {green, laser, plasmaShot};
    cont->ConstantShot = repeat;
    cont->TimeRepeatShoot = arm_cannon::kRepeatTicks;
    cont->Rb = root.body;
    cont->maniement = arm_cannon::kManiement;
    return root.object;
}

void RegisterArmCannonTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kArmCannonTemplate), BuildArmCannon);
    world.RegisterTemplate(std::string(kArmCannonPelletTemplate), BuildPellet);
    world.RegisterTemplate(std::string(kArmCannonPopTemplate), BuildPop);
    world.RegisterTemplate(std::string(kArmCannonGreenBallTemplate), BuildGreenBall);
    world.RegisterTemplate(std::string(kArmCannonGreenFlashTemplate), BuildGreenFlash);
    world.RegisterTemplate(std::string(kArmCannonLaserTemplate), BuildLaser);
    world.RegisterTemplate(std::string(kArmCannonLaserPrepTemplate), BuildLaserPrep);
    world.RegisterTemplate(std::string(kArmCannonPlasmaTemplate), BuildPlasma);
}

}  // namespace game
