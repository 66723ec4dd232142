// The object templates of the scythe and the circular saw, and how a scene joins each to its
// carrier.
#include <string>

#include "legacy/faux.h"
#include "legacy/sci.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/kit/homing.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// ---------------- Faux ----------------
constexpr float kSnath = 3.2f;
constexpr int kSpirits = 4;

// The shock circle: a ring that shrinks onto the scythe, pulling enemies in and stinging them.
eng::GameObject* ShockCircle(eng::World& w, eng::GameObject* parent) {
    auto* circle = w.CreateObject("ObjectEnvoi", parent);
    circle->SetLayer(layers::kAbility[0]);
    Body(circle, 1)->SetBodyType(eng::BodyType::Kinematic);
    Circle(circle, Faux::kCircleRadius, {}, true);
    auto* pull = circle->AddComponent<eng::PointEffector2D>();
    // Negative, because a point effector pushes bodies away from its centre when the magnitude is
    // positive.
    pull->forceMagnitude = -350;
    pull->colliderMask = EnemyBodiesOfTeam0();
    EnemyArea(circle, 0.05f, 40);
    // A faint disc with a bright rim, in the team look's colour (set by the scene), drawn at radius 1
    // and scaled to the circle's reach.
    auto* ring = Node(w, circle, "Ring");
    // WireFaux looks this picture up by the path "Ring/Edge", so neither name can change here
    // alone. A circle of size 2 has radius 1, which lets the ring's scale be read directly as its
    // reach.
    auto* look =
        Picture(w, ring, "Edge", Sprite::Circle(2).WithOutline(0.012f), Color{1, 1, 1, 0.12f}, {}, 11);
    look->sortingLayerName = "Foreground";
    BindableEffect(circle);
    circle->SetActive(false);
    return circle;
}

// A flame spirit: harmless and still until a power sends it home through the enemies.
eng::GameObject* Spirit(eng::World& w, eng::GameObject* parent, int k) {
    // The index counts from 0 and the names from 1, giving "Spirit 1" to "Spirit 4".
    auto* spirit = w.CreateObject("Spirit " + std::to_string(k + 1), parent);
    spirit->SetLayer(layers::kAbility[0]);
    Body(spirit, 0.2f, 0, 2, 1);
    Circle(spirit, 0.6f, {}, true);
    EnemyArea(spirit, 0, 20);
    auto* push = spirit->AddComponent<eng::AreaEffector2D>();
    push->colliderMask = EnemyBodiesOfTeam0();
    TintByLook(Picture(w, spirit, "Glow", Sprite::Circle(1.1f), Color{1, 1, 1, 0.55f}, {}, 11));
    Picture(w, spirit, "Core", Sprite::Circle(0.45f), Color{1, 1, 1, 0.9f}, {}, 12);
    TintByLook(Flames(w, spirit, "Flame", Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, 0.25f, 40));
    auto* home = spirit->AddComponent<Follow>();
    home->eff = BindableEffect(spirit);
    home->SetEnabled(false);
    spirit->SetActive(false);
    return spirit;
}

eng::GameObject* BuildFaux(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyFaux", 1.0f, 1);
    // The root's origin is the grip and the weapon hangs down from it: this box runs from y 0.3 to
    // -2.9.
    Box(root, {0.16f, kSnath}, {0, -kSnath * 0.5f + 0.3f});
    // The blade's box spans x -0.1 to 2.1 and y -3.2 to -2.8, so it overlaps the foot of the snath
    // by 0.1 and leaves no gap between the two.
    Box(root, {2.2f, 0.4f}, {1.0f, -kSnath + 0.2f});
    Grip(root, {0, 0});
    Picture(w, root, "Snath", Sprite::Capsule({0.16f, kSnath + 0.3f}).WithOutline(kOutline), kWoodDark,
            {0, -kSnath * 0.5f + 0.3f}, 1);
    Picture(w, root, "Blade",
            Sprite::Polygon({{0, -kSnath + 0.45f},
                             {1.1f, -kSnath + 0.55f},
                             {2.2f, -kSnath + 0.1f},
                             {1.3f, -kSnath + 0.15f},
                             {0, -kSnath - 0.05f}})
                .WithOutline(kOutline),
            Color::Rgb8(70, 74, 96), {}, 2);
    // Shares two corners with the blade's outline and is drawn one order above it. Move the points
    // of both together, or the bright edge leaves the blade.
    Picture(w, root, "Edge",
            Sprite::Polygon({{1.3f, -kSnath + 0.15f}, {2.2f, -kSnath + 0.1f}, {1.2f, -kSnath + 0.3f}}), kEdge,
            {}, 3);
    Contact(root, 0.12f, {2, 3, 5, 4});

    auto* s = root->AddComponent<Faux>();
    s->maniment = 1400;
    s->PowerAbility = Sound("roar");
    s->symboleUlt = Indicator(w, root, {0, -kSnath + 0.6f}, 0.28f, colours::kCyan);
    s->ObjectEnvoi = ShockCircle(w, root);
    for (int k = 0; k < kSpirits; ++k) s->Fire.push_back(Spirit(w, root, k));
    return root;
}

void WireFaux(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Faux>();
    WireCommon(*s, m);
    s->isBlue = m.isBlue();
    s->PlayerParent = m.carrier.root;
    // If the path is not found, the circle keeps the template's white and the rest of the wiring
    // goes on.
    if (eng::Transform* edge = s->ObjectEnvoi->transform().Find("Ring/Edge")) {
        auto* look = edge->gameObject()->GetComponent<eng::SpriteRenderer>();
        const Color c = ReadyColour(s->isBlue);
        // The fill keeps the template's faint alpha of 0.12 and the outline gets 0.9, so the rim
        // stands out while the disc hardly hides the fight.
        look->color = c.WithAlpha(0.12f);
        look->sprite.outlineColor = c.WithAlpha(0.9f);
    }
    HoldInFirstHand(weapon, m);
}

// ---------------- SCi ----------------
constexpr float kSawArm = 1.7f;
constexpr int kTeeth = 12;

// Builds two bodies under a root that gets none of its own: the handle, which the hand holds, and
// the blade, which turns on a hinge at the handle's lower end. The handle comes first because the
// hinge and the script both need its body.
eng::GameObject* BuildSCi(eng::World& w) {
    auto* root = w.CreateObject("LegacySCi");
    root->SetLayer(layers::kWeapon[0]);

    auto* handle = Node(w, root, "Manche");
    handle->SetTag("arme");
    auto* handleBody = Body(handle, 0.5f, 1, 0, 1);
    Box(handle, {0.18f, kSawArm}, {0, -kSawArm * 0.5f});
    Grip(handle, {0, 0});
    Picture(w, handle, "Shaft", Sprite::RoundedBox({0.2f, kSawArm + 0.2f}, 0.08f).WithOutline(kOutline),
            kIron, {0, -kSawArm * 0.5f}, 1);
    Picture(w, handle, "Guard", Sprite::Circle(0.5f).WithOutline(kOutline), kGold, {0, -kSawArm}, 2);

    auto* blade = Node(w, root, "Scie", {0, -kSawArm});
    blade->SetTag("arme");
    Body(blade, 0.6f, 1, 0, 0.2f);
    Circle(blade, SCi::kRestRadius);
    // Starts disabled: it reaches 0.7 to each side of the axle, past the resting circle's 0.5, so
    // while enabled it would touch things the round blade clears.
    Box(blade, {1.4f, 0.3f})->SetEnabled(false);
    auto* axle = blade->AddComponent<eng::HingeJoint2D>();
    axle->SetConnectedBody(handleBody);
    // With automatic set-up on, the engine would work out this anchor itself and could replace the
    // one given below. The point (0, -1.7) is in the handle's space and matches where the blade is
    // created, so the joint starts without a jerk.
    axle->autoConfigureConnectedAnchor = false;
    axle->SetConnectedAnchor({0, -kSawArm});
    axle->SetUseMotor(true);
    axle->SetMotor({SCi::kMotor, 400});
    Contact(blade, 0.08f, {3, 4, 6, 5});

    auto* s = blade->AddComponent<SCi>();
    for (int k = 0; k < kTeeth; ++k) {
        // Twelve teeth stand 30 degrees apart; k = 3 gives 90. The same turn moves the tooth round
        // the blade and rotates it, so its tip keeps pointing outward. Its foot at 0.48 lies just
        // under the disc's edge at 0.5, which is drawn above it.
        const float turn = 360.0f * static_cast<float>(k) / kTeeth;
        auto* tooth = Node(w, blade, "Dent", Vec2{0, 0.48f}.Rotated(turn), turn);
        Picture(w, tooth, "Tip", Sprite::Triangle({0.2f, 0.18f}).WithOutline(0.02f), kSteel, {0, 0.09f}, 3);
        s->DentDeScie.push_back(tooth);
    }
    auto* rim = Node(w, blade, "Rim");
    Picture(w, rim, "Disc", Sprite::Circle(1.0f).WithOutline(0.05f), kSteel, {}, 4);
    Picture(w, rim, "Groove", Sprite::Circle(0.62f).WithOutline(0.03f), kSteelDark, {}, 5);
    // The rim shares the list with the teeth and goes in last, at index 12. SCi has separate
    // growth factors for teeth (3) and rim (1.2), so keep this order.
    s->DentDeScie.push_back(rim);
    s->symboleUltLame =
        Picture(w, blade, "Hub", Sprite::Circle(0.28f).WithOutline(0.04f), colours::kWhite, {}, 6);
    s->Manche = handleBody;
    s->maniment = 1300;
    s->PowerAbility = Sound("whirr");
    // Sits on the handle and not on the blade, so it does not spin with the motor.
    s->symboleUlt = Indicator(w, handle, {0, -0.35f}, 0.24f, colours::kCyan);
    return root;
}

void WireSCi(eng::GameObject& weapon, const Mount& m) {
    // The script is on the blade, a child of the root, so a plain GetComponent on the weapon would
    // not find it. The argument includes inactive children.
    auto* s = weapon.GetComponentInChildren<SCi>(true);
    WireCommon(*s, m);
    s->DirPlayer2 = m.carrier.pd;
    s->isBlue = m.isBlue();
    s->Bras = m.carrier.Body(bp::kArm1);
    s->Corps = m.carrier.Body(bp::kChest);
    s->Corps2 = m.carrier.Body(bp::kPelvis);
    // The hand takes the handle's grip, reached through the Manche body that BuildSCi stored; the
    // blade follows by its hinge.
    HoldIn(weapon, *GripOf(*s->Manche->gameObject()), *m.carrier.Body(bp::kHand1));
}

}  // namespace

// The second string repeats the name the builder gives its root object, here and for the saw
// below.
const ScriptDef kFauxScript{"legacy-scythe", "LegacyFaux", BuildFaux, WireFaux, 6};
const ScriptDef kSCiScript{"legacy-saw", "LegacySCi", BuildSCi, WireSCi, 6};

}  // namespace game::legacy
