/*
 * Builds the circular saw as two jointed bodies, and its picture alone for places that need no
 * physics. The disc is the root; the handle starts as its child with a body of its own, carries
 * the hinge for the hand, and is joined to the disc by the motor hinge. Picture and physics are
 * placed by the same two distances, kHandleCentre and kDiscReach, measured from the grip, so a
 * change to either moves both alike. The builder makes all the parts first, because the controller
 * and the ability are then wired to them by pointer.
 */
#include "weapons/melee/saw/saw_template.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/melee/saw/saw.h"

namespace game {

namespace {
// The look: a pale steel disc (tinted by the controller) with a dark hub, a handle tinted by the
// controller over a dark grip.
constexpr eng::Color kHub = eng::Color::Rgb8(60, 64, 76);
constexpr eng::Color kGrip = eng::Color::Rgb8(40, 44, 54);
constexpr float kOutline = 0.035f;

// The bar's picture and the handle's box collider both take this length, so they stay the same
// size.
constexpr float kHandleLength = 1.3f;

// The ride needs a long run; the handle is pushed along the ride over its first ticks.
constexpr int kGrowTicks = 160;
constexpr int kCooldownTicks = 200;
// AimForce multiplies this by the fixed time step, so the force that reaches each body is far
// smaller.
constexpr float kManiment = 1400;
constexpr float kMotorTorque = 400;

// The disc with slanted teeth all round: flipping it shows the way it turns.
eng::Sprite DiscSprite() {
    const float r = CircularSawGrow::kRestRadius, tooth = 0.16f;
    std::vector<eng::Vec2> points;
    constexpr int kPoints = 16;
    for (int i = 0; i < kPoints; ++i) {
        const float a = static_cast<float>(i) * 2 * eng::kPi / kPoints;
        // Each of the 16 teeth spans 22.5 degrees: the edge climbs over 18 of them from radius
        // 0.63 to 0.79, then drops back over the last 4.5, which gives the slant.
        const float b = a + 2 * eng::kPi / kPoints * 0.8f;
        points.push_back({std::cos(a) * r, std::sin(a) * r});
        points.push_back({std::cos(b) * (r + tooth), std::sin(b) * (r + tooth)});
    }
    return eng::Sprite::Polygon(points).WithOutline(kOutline);
}

// Returns the disc's renderer alone, since that is the one the controller tints and flips; the hub
// and the bolt keep their colours. The draw orders 3 to 5 put all three above the handle's 1 and
// 2.
eng::SpriteRenderer* DrawDisc(eng::World& w, eng::GameObject& parent, eng::Vec3 at) {
    auto* disc = AddSpritePart(w, parent, {"Disc", DiscSprite(), eng::Color::White(), at, 3});
    AddSpriteParts(w, parent,
                   {{"Hub", eng::Sprite::Circle(0.34f).WithOutline(kOutline), kHub, at, 4},
                    {"Bolt", eng::Sprite::Circle(0.1f), eng::Color::White(), at, 5}});
    return disc;
}

eng::SpriteRenderer* DrawHandle(eng::World& w, eng::GameObject& parent, eng::Vec3 centre) {
    auto* handle = AddSpritePart(
        w, parent,
        {"HandleBar", eng::Sprite::RoundedBox({0.24f, kHandleLength}, 0.1f).WithOutline(kOutline),
         CircularSawCont::kHandleReady, centre, 1});
    // The centre cancels out of the height: the grip lies 0.2 above the holding point whether
    // centre is kHandleCentre, as in the plain picture, or zero, as on the handle's own object.
    AddSpritePart(w, parent,
                  {"Grip",
                   eng::Sprite::Capsule({0.28f, 0.5f}).WithOutline(kOutline),
                   kGrip,
                   {centre.x, centre.y - saw::kHandleCentre + 0.2f, 0},
                   2});
    return handle;
}
}  // namespace

// The data is made on the first call and shared by all saws; being static, it outlives each
// controller that keeps a pointer to it.
const WeaponData& CircularSawWeaponData() {
    static const WeaponData data{{kGrowTicks}, {kCooldownTicks}, {eng::Color::White()}};
    return data;
}

void DrawCircularSaw(eng::World& w, eng::GameObject& parent) {
    DrawHandle(w, parent, {0, saw::kHandleCentre, 0});
    DrawDisc(w, parent, {0, saw::kDiscReach, 0});
}

eng::GameObject* BuildCircularSaw(eng::World& w) {
    // No hinge is asked for on the root, because the hand holds the handle and not the disc.
    const WeaponRoot root =
        BuildWeaponRoot(w, {.name = kCircularSawTemplate, .mass = 0.8f, .angularDrag = 0.2f, .hinge = false});
    root.object->transform().SetLocalPosition({0, saw::kDiscReach, 0});
    auto* cc = root.object->AddComponent<eng::CircleCollider2D>();
    cc->SetRadius(CircularSawGrow::kRestRadius);
    auto* disc = DrawDisc(w, *root.object, {});
    std::vector<eng::BoxCollider2D*> teeth;
    for (int i = 0; i < saw::kTeeth; ++i) {
        auto* tooth = AddPoint(w, *root.object, "Tooth", {});
        // Each tooth object sits at the disc's centre and is only turned, by an equal share of the
        // circle; the offset below then carries its box out to the rim, 0.65 from the centre and
        // reaching 0.72.
        tooth->transform().SetLocalRotation(360.0f / saw::kTeeth * static_cast<float>(i));
        auto* box = tooth->AddComponent<eng::BoxCollider2D>();
        box->SetSize({0.14f, 0.14f});
        box->SetOffset({0, CircularSawGrow::kRestRadius + 0.02f});
        teeth.push_back(box);
    }

    // The handle: a body of its own under the disc, which carries the grip hinge.
    auto* handle = AddPoint(w, *root.object, "Handle", {0, saw::kHandleCentre - saw::kDiscReach, 0});
    handle->SetTag("arme");
    auto* rbHandle = handle->AddComponent<eng::Rigidbody2D>();
    rbHandle->SetMass(0.4f);
    rbHandle->SetAngularDrag(1);
    handle->AddComponent<eng::BoxCollider2D>()->SetSize({0.24f, kHandleLength});
    auto* grip = handle->AddComponent<eng::HingeJoint2D>();
    // The root stands at kDiscReach and the handle kHandleCentre - kDiscReach from it, so at
    // kHandleCentre; going back by kHandleCentre puts the grip at the origin, where the hand
    // belongs.
    grip->SetAnchor({0, -saw::kHandleCentre});
    auto* bar = DrawHandle(w, *handle, {});
    auto* motor = root.object->AddComponent<eng::HingeJoint2D>();
    // Joined to the handle's body, the motor turns the disc against the handle.
    motor->SetConnectedBody(rbHandle);
    motor->SetUseMotor(true);
    // The disc starts out turning forwards; AfterFiring later changes the speed only, so this
    // torque stays in force.
    motor->SetMotor({.motorSpeed = CircularSawCont::kMotorSpeed, .maxMotorTorque = kMotorTorque});

    auto* col = AddContact(*root.object, {.damage = saw::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 4,
                                          .chocpowerSmallMember = 4});
    // The handle's four chocpower values are half the disc's, so a hit with the shaft knocks less
    // than one with the disc.
    auto* shaft = AddContact(*handle, {.damage = saw::kHandleDamage,
                                       .chocpowerWeapon = 1,
                                       .chocpowerTete = 1.5f,
                                       .chocpowerMember = 2,
                                       .chocpowerSmallMember = 2});

    auto* cont = root.object->AddComponent<CircularSawCont>();
    cont->hjRot = motor;
    cont->spManche = bar;
    cont->colManche = shaft;
    cont->Rb = root.body;
    cont->rbManche = rbHandle;
    cont->scie = teeth;
    cont->maniment = kManiment;
    auto* growAb = AddAbility<CircularSawGrow>(*root.object);
    // Without this pointer the ability's Act and its collision handler return at once, and no ride
    // could start.
    growAb->saw = cont;
    growAb->grow = eng::SoundBank::Get("attack");
    // The hinge handed over is the grip on the handle, not one on the root; that difference is
    // what tells OnBound and PartsOutsideRoot that there is a separate handle to deal with.
    BindController(*cont, {root.object, root.body, root.collider, grip},
                   {.data = &CircularSawWeaponData(), .ability = growAb, .indicator = disc, .contact = col});
    return root.object;
}

// Hands over the builder under the saw's name; no saw is built by this call itself.
void RegisterCircularSawTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kCircularSawTemplate), BuildCircularSaw);
}

}  // namespace game
