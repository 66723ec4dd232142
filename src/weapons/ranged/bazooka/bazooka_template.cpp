/*
 * Builds the bazooka, its rocket, its banana and its smoke out of components, and registers each
 * builder under its template name. BuildBazooka is where they meet: its two abilities name the
 * other templates in their effect lists, and the controller receives the abilities, the body and
 * the drawn parts it has to mirror. DrawParts is shared by the weapon, muzzle down, and by the
 * plain drawing, muzzle up. The names in the effect lists must stay the registered ones, and the
 * order within the banana's list matters to BazookaBanana.
 */
#include "weapons/ranged/bazooka/bazooka_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/ball.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/projectile_blast.h"
#include "weapons/kit/shapes.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/switches.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/bazooka/bazooka.h"

namespace game {

namespace {
constexpr eng::Color kTube = eng::Color::Rgb8(88, 112, 60);
constexpr eng::Color kTubeDark = eng::Color::Rgb8(56, 72, 40);
constexpr eng::Color kMetal = eng::Color::Rgb8(70, 74, 86);
constexpr eng::Color kReady = eng::Color::Rgb8(255, 214, 40);
constexpr eng::Color kBananaYellow = eng::Color::Rgb8(250, 220, 60);
constexpr eng::Color kBananaTip = eng::Color::Rgb8(110, 80, 30);
constexpr float kOutline = 0.035f;

// The two parts the controller goes on handling after the build; the others are drawn and left
// alone.
struct BazookaLook {
    eng::SpriteRenderer* tube = nullptr;
    eng::SpriteRenderer* indicator = nullptr;
};

// The tube lies along its own x, turned to the bazooka's +y (up = 1) or -y (up = -1); the grip
// hangs under it at the origin.
BazookaLook DrawParts(eng::World& w, eng::GameObject& parent, float up) {
    BazookaLook look;
    // A quarter turn either way lays the sprite's long side on the weapon's y. Centred at 0.58
    // with a length of 2.35, the tube reaches from about -0.6 behind the grip to 1.755 ahead,
    // which matches kMuzzle. Change the length or the centre and kMuzzle has to follow.
    const float along = up * 90;
    look.tube = AddSpritePart(w, parent,
                              {"Tube",
                               eng::Sprite::RoundedBox({2.35f, 0.38f}, 0.08f).WithOutline(kOutline),
                               kTube,
                               {0, up * 0.58f, 0},
                               3,
                               along});
    // Only the y offsets and the turn take the sign of up; the x offsets stay. The two drawings
    // are therefore mirror images along the tube, with grip and sight on the same sides in both.
    AddSpriteParts(w, parent,
                   {{"Muzzle",
                     eng::Sprite::RoundedBox({0.2f, 0.5f}, 0.05f).WithOutline(kOutline),
                     kTubeDark,
                     {0, up * (bazooka::kMuzzle - 0.08f), 0},
                     4,
                     along},
                    {"Breech",
                     eng::Sprite::RoundedBox({0.16f, 0.46f}, 0.05f).WithOutline(kOutline),
                     kTubeDark,
                     {0, -up * 0.52f, 0},
                     4,
                     along},
                    {"Grip",
                     eng::Sprite::RoundedBox({0.16f, 0.36f}, 0.05f).WithOutline(kOutline),
                     kMetal,
                     {0.2f, 0, 0},
                     2},
                    {"Sight",
                     eng::Sprite::Box({0.3f, 0.14f}).WithOutline(kOutline),
                     kMetal,
                     {-0.24f, up * 0.9f, 0},
                     2,
                     along}});
    look.indicator = AddSpritePart(
        w, parent,
        {"Indicator", eng::Sprite::Circle(0.17f).WithOutline(0.03f), kReady, {0.24f, up * 0.62f, 0}, 5});
    return look;
}

eng::GameObject* BuildRocket(eng::World& w) {
    const EffectRoot made = BuildEffectRoot(w, {.name = kBazookaRocketTemplate, .startsInactive = false});
    auto* root = made.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.15f);
    rb->SetGravityScale(0.1f);
    // Continuous collision: a small fast body could otherwise pass through a thin one between two
    // physics steps.
    rb->SetBullet(true);
    root->AddComponent<eng::BoxCollider2D>()->SetSize({0.22f, 0.55f});
    // It flies along its own -y, nose first.
    auto* body = AddSpritePart(
        w, *root,
        {"Body", eng::Sprite::Capsule({0.22f, 0.6f}).WithOutline(0.03f), eng::Color::White(), {}, 6});
    TintByTeam(*made.effect, *body);
    AddSpritePart(w, *root,
                  {"Nose", eng::Sprite::Circle(0.2f).WithOutline(0.03f), kMetal, {0, -0.26f, 0}, 7});
    // Behind the body, opposite the nose at -0.26, so the sparks trail the flight.
    auto* flame = AddPoint(w, *root, "Flame", {0, 0.32f, 0});
    kit::AddSparks(*flame, {.rate = 70,
                            .lifetime = {0.1f, 0.2f},
                            .speed = {0.5f, 2},
                            .size = {0.1f, 0.22f},
                            .from = eng::Color::Rgb8(255, 230, 120),
                            .to = eng::Color::Rgb8(255, 120, 40)});

    auto* end = root->AddComponent<ball>();
    end->InstantDestroy = true;
    end->IsViolet = true;
    // The blast is built along with the rocket and takes the rocket's effect, so the hit has the
    // same owner data to work from. It is handed to the switch below, which shows it where the
    // rocket ends.
    const kit::ShotBlast blast = kit::AddShotBlast(w, *root, *made.effect,
                                                   {.name = "RocketBlast",
                                                    .damage = bazooka::kBlastDamage,
                                                    .startSize = 1.4f,
                                                    .growth = 0.18f,
                                                    .ticks = 16,
                                                    .push = 18});
    auto* show = root->AddComponent<activeWhenDesactivate>();
    show->ObjectActivable = blast.object;
    show->rot_0 = true;
    show->sound = true;
    show->SoundEnd = eng::SoundBank::Get("explosion");
    // A rocket that meets nothing still ends after 80 ticks. One leaves every 45 ticks, so no more
    // than two fly at a time and the pool of four keeps some in reserve.
    kit::EndsByItself(*root, bazooka::kRocketLife);
    return root;
}

eng::GameObject* BuildBanana(eng::World& w) {
    const EffectRoot made = BuildEffectRoot(w, {.name = kBananaTemplate, .startsInactive = false});
    auto* root = made.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.3f);
    // The collider is a circle, which rolls easily; the angular drag and the high friction slow it
    // so that the banana comes to rest.
    rb->SetAngularDrag(1);
    auto* cc = root->AddComponent<eng::CircleCollider2D>();
    // Smaller than the drawing, whose tips reach past 0.32 on both sides: a fighter can overlap a
    // tip without touching the banana.
    cc->SetRadius(0.24f);
    cc->SetFriction(0.9f);
    // A curved banana: two halves meeting at the bottom, dark tips.
    kit::AddSegment(w, *root, {"Left", {-0.3f, 0.16f}, {0, -0.06f}, 0.17f, kBananaYellow, 5});
    kit::AddSegment(w, *root, {"Right", {0, -0.06f}, {0.3f, 0.16f}, 0.17f, kBananaYellow, 5});
    AddSpriteParts(w, *root,
                   {{"TipL", eng::Sprite::Circle(0.08f), kBananaTip, {-0.32f, 0.18f, 0}, 6},
                    {"TipR", eng::Sprite::Circle(0.08f), kBananaTip, {0.32f, 0.18f, 0}, 6}});
    // The fruit stays yellow for both sides, so this spot alone carries the team colour.
    auto* sticker = AddSpritePart(
        w, *root, {"Sticker", eng::Sprite::Circle(0.1f), eng::Color::White(), {0, -0.06f, 0}, 7});
    TintByTeam(*made.effect, *sticker);
    auto* b = root->AddComponent<banana>();
    // The banana pushes itself away from weapons through this body; with none set, that reaction
    // is skipped.
    b->rb = rb;
    b->timeStun = bazooka::kStunSeconds;
    // Off until a fighter first touches it: it waits where it lies.
    b->SetEnabled(false);
    return root;
}

eng::GameObject* BuildFlow(eng::World& w) {
    auto* root = w.CreateObject(std::string(kBazookaFlowTemplate));
    // One burst instead of a steady rate, so switching the object on gives a single puff.
    auto* ps = kit::AddSparks(*root, {.burst = 26,
                                      .lifetime = {0.3f, 0.6f},
                                      .speed = {1, 4},
                                      .size = {0.25f, 0.5f},
                                      .from = eng::Color::Rgb8(240, 240, 240, 220),
                                      .to = eng::Color::Rgb8(150, 150, 150, 180),
                                      .drag = 2,
                                      .endSize = 2});
    ps->colorOverLifetimeEnabled = true;
    // Full alpha at birth, none at the end of a particle's life, so the puff thins out while it
    // grows to twice its size.
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    // The puff's 30 ticks are long over when the 150-tick cooldown ends, so BazookaBanana can
    // switch the same object on again for the next shot.
    root->AddComponent<DestroyInTime>()->timeToDesactive = 30;
    return root;
}

}  // namespace

const WeaponData& BazookaWeaponData() {
    // Static because controllers are given its address, which must outlive the build. Each list
    // has one entry, for the single ability.
    static const WeaponData data{{bazooka::kBananaTicks}, {bazooka::kBananaCooldown}, {kReady}};
    return data;
}

void DrawBazooka(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent, 1);
}

eng::GameObject* BuildBazooka(eng::World& w) {
    // The box spans y from -1.75 to 0.55 (centre -0.6, half of 2.3 either way), close to the drawn
    // tube with its muzzle down.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kBazookaTemplate,
                                                .mass = 0.7f,
                                                .angularDrag = 1,
                                                .boxSize = {0.4f, 2.3f},
                                                .boxOffset = {0, -0.6f},
                                                .gripAnchor = {0.2f, 0}});
    const BazookaLook look = DrawParts(w, *root.object, -1);
    // Shots start 0.15 beyond the mouth of the tube, at y = -1.9.
    auto* muzzle = AddPoint(w, *root.object, "MuzzlePoint", {0, -bazooka::kMuzzle - 0.15f, 0});

    auto* col = AddContact(*root.object, {.damage = 0.06f, .chocpowerTete = 2, .chocpowerMember = 2});
    auto* cont = root.object->AddComponent<BazookaCont>();

    // Static, like the banana's list below: the ability is given a pointer to it, and it has to
    // last as long as any bazooka.
    static const ParticleConteneur rockets{{std::string(kBazookaRocketTemplate)}};
    auto* repeat = AddAbility<InstanteProjectil>(*root.object, &rockets);
    repeat->SetUp({.arme = root.object,
                   .rb = root.body,
                   .spawn = &muzzle->transform(),
                   .shot = eng::SoundBank::Get("whoosh"),
                   .size = bazooka::kRockets,
                   .speed = bazooka::kRocketSpeed});
    repeat->volume = 0.6f;
    // Along the tube, which the aim force turns to the aim.
    repeat->DirArme = true;
    repeat->defaultRot = 0;
    repeat->xRatioRel = 0;
    // (0, -1) in the weapon's frame is the muzzle end, which is why the rocket's speed is positive
    // while the banana's, measured against the ability aim, is negative.
    repeat->yRatioRel = -1;
    repeat->Recoil = true;
    repeat->recoilForce = bazooka::kRocketRecoil;
    repeat->parentWeap = false;

    // Keep this order: BazookaBanana takes its smoke from entry 1.
    static const ParticleConteneur bananas{{std::string(kBananaTemplate), std::string(kBazookaFlowTemplate)}};
    auto* special = AddAbility<BazookaBanana>(*root.object, &bananas);
    // With three bananas in the pool, the fourth shot takes back the first.
    special->SetUp({.arme = root.object,
                    .rb = root.body,
                    .spawn = &muzzle->transform(),
                    .shot = eng::SoundBank::Get("explosion"),
                    .size = bazooka::kBananas,
                    .speed = bazooka::kBananaSpeed});
    special->Recoil = bazooka::kBananaRecoil;

    BindController(
        *cont, root,
        {.data = &BazookaWeaponData(), .ability = special, .indicator = look.indicator, .contact = col});
    cont->BananaShot = special;
    cont->ConstantShot = repeat;
    cont->TimeRepeatShoot = bazooka::kRepeatTicks;
    cont->spBazooka = look.tube;
    cont->RbBazzoka = root.body;
    cont->maniement = bazooka::kManiement;
    // The tube's sprite is turned by 90 degrees, so its own vertical is the weapon's x: a vertical
    // flip swaps its left and right sides and leaves the muzzle where it is. These pointers lead
    // into this object, so a clone has to remap them, which BazookaCont::RemapReferences does.
    cont->flip = {.threshold = 0,
                  .anchors = {root.hinge},
                  .moved = {&look.tube->transform(), &look.indicator->transform()},
                  .flipVertical = {look.tube, look.indicator},
                  .flipHorizontal = {}};
    return root.object;
}

void RegisterBazookaTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kBazookaTemplate), BuildBazooka);
    world.RegisterTemplate(std::string(kBazookaRocketTemplate), BuildRocket);
    world.RegisterTemplate(std::string(kBananaTemplate), BuildBanana);
    world.RegisterTemplate(std::string(kBazookaFlowTemplate), BuildFlow);
}

}  // namespace game
