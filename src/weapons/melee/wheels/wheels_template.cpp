/*
 * Builds both wheels as one template: the first is the weapon's root and the second a child with
 * its own body and hinge. FitWheel then gives the two the same collider, foot, contact part, trail
 * and picture, and files each piece in the controller's arrays under the wheel's index. The ride
 * goes on the root, so it is the first wheel's collisions that reach it. The weapon data and the
 * ability are set on the controller directly at the end.
 */
#include "weapons/melee/wheels/wheels_template.h"

#include <string>

#include "fighter/fighter_blueprint.h"
#include "fighter/pied.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/shapes.h"
#include "weapons/melee/wheels/wheels.h"

namespace game {

namespace {
// The look: black rubber, a steel rim with spokes, a bright hub cap.
constexpr eng::Color kRubber = eng::Color::Rgb8(34, 34, 42);
constexpr eng::Color kRim = eng::Color::Rgb8(196, 204, 218);
constexpr eng::Color kSpoke = eng::Color::Rgb8(150, 158, 172);
constexpr eng::Color kHub = eng::Color::Rgb8(255, 84, 40);
constexpr float kOutline = 0.03f;
// The trails' ready colour: flames.
constexpr eng::Color kReady = eng::Color::Rgb8(255, 150, 30);

constexpr float kWheelMass = 0.35f;
// The ride and its cooldown, long enough that the fighter is back on its feet in between.
constexpr int kRideTicks = 90, kRideCooldown = 200;
// The hub sits on the foot's sole (the foot's box is 0.2 high about its centre).
constexpr eng::Vec2 kHubOnFoot{0, -0.08f};

void DrawWheel(eng::World& w, eng::GameObject& parent) {
    // The parts scale with the radius: at 0.3 the tyre is 0.6 across, the rim 0.408 and the hub
    // 0.168.
    const float d = wheels::kRadius * 2;
    AddSpritePart(w, parent, {"Tyre", eng::Sprite::Circle(d).WithOutline(kOutline), kRubber, {}, 1});
    AddSpritePart(w, parent, {"Rim", eng::Sprite::Circle(d * 0.68f), kRim, {}, 2});
    for (int k = 0; k < 3; ++k) {
        // Each segment runs right through the hub, from -end to end, so three of them at 0, 60 and
        // 120 degrees look like six spokes. They reach 0.186 from the centre and stay inside the
        // rim's radius of 0.204.
        const eng::Vec2 end = eng::Vec2{0, wheels::kRadius * 0.62f}.Rotated(60.0f * static_cast<float>(k));
        kit::AddSegment(w, parent,
                        {.name = "Spoke",
                         .from = -end,
                         .to = end,
                         .thickness = 0.05f,
                         .color = kSpoke,
                         .order = 3,
                         .outline = 0});
    }
    AddSpritePart(w, parent, {"Hub", eng::Sprite::Circle(d * 0.28f).WithOutline(kOutline), kHub, {}, 4});
}

// Sparks streaming off the rim in the world, their trails in the ready colour.
eng::ParticleSystem* AddTrail(eng::GameObject& wheel) {
    auto* ps = wheel.AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = wheels::kRadius;
    // With 60 sparks a second living at most 0.5 s, about 30 are alive at once, so the cap of 80
    // is not reached.
    ps->rateOverTime = 60;
    ps->maxParticles = 80;
    ps->startLifetime = {0.3f, 0.5f};
    ps->startSpeed = {1.5f, 3};
    ps->startSize = {0.16f, 0.28f};
    // Both start colours are the same, so the sparks do not vary in colour from one to the next.
    ps->startColor = ps->startColor2 = eng::Color(1, 1, 1, 0.7f);
    ps->endSizeFactor = 0.2f;
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.9f;
    ps->trailWidth = 1;
    ps->trailInheritsParticleColor = false;
    // Equal keys at both ends give one even colour. PaintTrails overwrites the colour of existing
    // keys and adds none, so the list must not be empty; the fade is held in the alpha keys and
    // survives a repaint.
    ps->trailColor.colorKeys = {{kReady, 0}, {kReady, 1}};
    ps->trailColor.alphaKeys = {{0.9f, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    return ps;
}

// Borrowed pointers to one wheel's main parts, so that the root and the added wheel can go through
// the same fitting code.
struct Wheel {
    eng::GameObject* object = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::HingeJoint2D* hinge = nullptr;
};

// What both wheels carry beyond their body and hinge: the tyre's collider, a foot, a contact
// part, a trail and the picture.
void FitWheel(eng::World& w, wheelCont& cont, std::size_t i, const Wheel& wheel) {
    // The root was already given this mass when it was built; the second wheel's new body gets it
    // here.
    wheel.body->SetMass(kWheelMass);
    wheel.object->AddComponent<eng::CircleCollider2D>()->SetRadius(wheels::kRadius);
    auto* foot = wheel.object->AddComponent<Pied>();
    foot->puissanceJump = blueprint::kPuissanceJump;
    // The arrays run in parallel: slot i of the hinges, bodies, feet, contact parts and trails
    // must belong to the same wheel.
    cont.hj[i] = wheel.hinge;
    cont.rbBoots[i] = wheel.body;
    cont.bootPied[i] = foot;
    cont.colWeap[i] = AddContact(*wheel.object, {.damage = wheels::kDamage,
                                                 .chocpowerWeapon = 2,
                                                 .chocpowerTete = 3,
                                                 .chocpowerMember = 4,
                                                 .chocpowerSmallMember = 4});
    cont.sp[i] = AddTrail(*wheel.object);
    DrawWheel(w, *wheel.object);
}
}  // namespace

const WeaponData& WheelsWeaponData() {
    // kReady is also the colour AddTrail starts with, so new wheels already look ready. The ride
    // lasts 90 ticks and its cooldown 200.
    static const WeaponData data{{kRideTicks}, {kRideCooldown}, {kReady}};
    return data;
}

void DrawWheels(eng::World& w, eng::GameObject& parent) {
    DrawWheel(w, parent);
}

eng::GameObject* BuildWheels(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kWheelsTemplate, .mass = kWheelMass});
    auto* cont = root.object->AddComponent<wheelCont>();
    const Wheel first{root.object, root.body, root.hinge};
    Wheel second;
    // The second wheel starts at the root's origin, on top of the first. Being a child, it is
    // created together with the root.
    second.object = AddPoint(w, *root.object, "Wheel 2", {});
    second.object->SetTag("arme");
    second.body = second.object->AddComponent<eng::Rigidbody2D>();
    second.hinge = second.object->AddComponent<eng::HingeJoint2D>();
    FitWheel(w, *cont, 0, first);
    FitWheel(w, *cont, 1, second);
    cont->hubOnFoot = kHubOnFoot;

    auto* ride = AddAbility<hotwheels>(*root.object);
    ride->grow = eng::SoundBank::Get("dash");
    // wheelCont::activePower returns at once while weapData is null, so without this line the ride
    // could not be fired.
    cont->weapData = &WheelsWeaponData();
    cont->DashAttack = ride;
    return root.object;
}

void RegisterWheelsTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kWheelsTemplate), BuildWheels);
}

}  // namespace game
