#include "weapons/ranged/boomerang/boomerang_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/blast.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/boomerang/boomerang.h"

namespace game {

namespace {
constexpr eng::Color kWood = eng::Color::Rgb8(196, 128, 60);
constexpr eng::Color kWoodDark = eng::Color::Rgb8(140, 84, 38);
constexpr eng::Color kStripe = eng::Color::Rgb8(245, 226, 170);
constexpr float kOutline = 0.04f;

// The flight lasts until the catch; the cooldown is only a floor between throws, since the
// catch ends it.
constexpr int kRunTicks = 10;
constexpr int kCooldownTicks = 240;

// The V: the elbow above the origin, the arm tips where the hand may hold it.
constexpr float kElbowY = 0.3f;
constexpr float kArmTilt = 52.3f;
constexpr eng::Vec2 kArmSize{0.3f, 1.2f};

}  // namespace

const WeaponData& BoomerangWeaponData() {
    static const WeaponData data{{kRunTicks}, {kCooldownTicks}, {eng::style::kAccent}};
    return data;
}

const ParticleConteneur& BoomerangEffects() {
    static const ParticleConteneur effects{{std::string(kBoomerangBurstTemplate)}};
    return effects;
}

void DrawBoomerang(eng::World& w, eng::GameObject& parent) {
    const eng::Vec3 right{0.425f, -0.025f, 0}, left{-0.425f, -0.025f, 0};
    AddSpriteParts(
        w, parent,
        {{"ArmR", eng::Sprite::Capsule(kArmSize).WithOutline(kOutline), kWood, right, 1, kArmTilt},
         {"ArmL", eng::Sprite::Capsule(kArmSize).WithOutline(kOutline), kWood, left, 1, -kArmTilt},
         {"Elbow", eng::Sprite::Circle(0.3f), kWood, {0, kElbowY - 0.03f, 0}, 2},
         {"StripeR", eng::Sprite::Capsule({0.12f, 0.55f}), kStripe, {0.5f, -0.08f, 0}, 3, kArmTilt},
         {"StripeL", eng::Sprite::Capsule({0.12f, 0.55f}), kStripe, {-0.5f, -0.08f, 0}, 3, -kArmTilt},
         {"Knot", eng::Sprite::Circle(0.12f), kWoodDark, {0, kElbowY - 0.03f, 0}, 4}});
}

eng::GameObject* BuildBoomerang(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kBoomerangTemplate,
                                                .mass = boomerang::kMass,
                                                .angularDrag = 0.3f,
                                                .gripAnchor = BoomerangCont::kGripRight});
    // Fast and spinning: continuous collision.
    root.body->SetBullet(true);
    DrawBoomerang(w, *root.object);
    // The stripes take the owner's team colour when it is bound.
    for (const char* stripe : {"StripeR", "StripeL"}) {
        auto* sprite =
            root.object->transform().Find(stripe)->gameObject()->GetComponent<eng::SpriteRenderer>();
        auto* tint = sprite->gameObject()->AddComponent<SpriteColTeam>();
        tint->colTeam = &TeamColors();
        tint->sp = sprite;
    }
    // A spinning boomerang sweeps a disc: one round, slippery collider on the boomerang itself
    // (so that the layer swaps of a flight move every contact it has), which does not turn its
    // spin into a leap when it scrapes the ground.
    auto* disc = root.object->AddComponent<eng::CircleCollider2D>();
    disc->SetRadius(0.62f);
    disc->SetOffset({0, -0.05f});
    disc->SetFriction(0.05f);
    auto* col = AddContact(*root.object, {.damage = BoomerangLaunch::kHandDamage,
                                          .chocpowerWeapon = BoomerangLaunch::kHandKnock,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 4,
                                          .chocpowerSmallMember = 3});
    auto* telep = root.object->AddComponent<teleportable>();
    telep->SetEnabled(false);

    auto* cont = root.object->AddComponent<BoomerangCont>();
    cont->retrunspeed = boomerang::kReturnSpeed;
    cont->Rb = root.body;
    auto* launch = AddAbility<BoomerangLaunch>(*root.object, &BoomerangEffects());
    launch->boomerang = cont;
    launch->rbBoomer = root.body;
    launch->telep = telep;
    launch->launchBoomerang = eng::SoundBank::Get("whoosh");
    launch->LaunchSpeed = boomerang::kLaunchSpeed;
    BindController(*cont, root, {.data = &BoomerangWeaponData(), .ability = launch, .contact = col});
    cont->LaunchGrappin = launch;
    return root.object;
}

eng::GameObject* BuildBoomerangBurst(eng::World& w) {
    const EffectRoot burst = kit::BuildBlast(
        w, {.name = kBoomerangBurstTemplate, .radius = 0.8f, .damage = boomerang::kBurstDamage, .ticks = 12});
    kit::AddSparks(w, burst, {.count = 24, .speed = {4, 9}, .size = {0.15f, 0.35f}, .core = 0.6f});
    return burst.object;
}

void RegisterBoomerangTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kBoomerangTemplate), BuildBoomerang);
    world.RegisterTemplate(std::string(kBoomerangBurstTemplate), BuildBoomerangBurst);
}

}  // namespace game
