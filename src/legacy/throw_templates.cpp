// The object templates of the boomerang and the twin blades, and how a scene joins each to its
// carrier.
#include <string>

#include "legacy/blade.h"
#include "legacy/boomerang.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// ---------------- Boomerang ----------------
constexpr Color kBoomWood = Color::Rgb8(196, 120, 58);
// Also the spark colour of the boomerang's burst.
constexpr Color kBoomStripe = Color::Rgb8(250, 226, 160);

// One arm of the V: from the elbow at the origin, `length` along the object's -y.
void BoomArm(eng::World& w, eng::GameObject* obj, float length) {
    // The box is centred half a length down, so with a length of 1.4 it runs from the elbow at 0
    // to -1.4.
    Box(obj, {0.3f, length}, {0, -length * 0.5f});
    // Drawn 0.2 longer than the box and around the same centre, so the picture reaches 0.1 past
    // each end and the two arms overlap at the elbow.
    Picture(w, obj, "Arm", Sprite::Capsule({0.34f, length + 0.2f}).WithOutline(kOutline), kBoomWood,
            {0, -length * 0.5f}, 2);
    Picture(w, obj, "Stripe", Sprite::Capsule({0.1f, length * 0.7f}), kBoomStripe, {0, -length * 0.5f}, 3);
}

// The root carries the body, grip, contact and script, and the second arm is a child without a
// body of its own. Grip must come before GripOf, which looks up the joint for the script.
eng::GameObject* BuildBoomerang(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyBoomerang", 0.5f, 0.3f);
    // Replaces the gravity scale of 1 that WeaponRoot gave, so the boomerang falls far more
    // slowly.
    root->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0.2f);
    Grip(root, {0, 0});
    BoomArm(w, root, 1.4f);
    // The same arm built again under a child turned by 100 at the elbow, which opens the V.
    auto* other = Node(w, root, "AutreBoomerang", {}, 100);
    BoomArm(w, other, 1.4f);
    Contact(root, Boomerang::kHeldDamage, {Boomerang::kHeldKnock, 3, 4, 4});
    root->AddComponent<teleportable>();

    auto* s = root->AddComponent<Boomerang>();
    s->speed = 16;
    s->retrunspeed = 1.2f;
    s->PowerAbility = Sound("whirr");
    s->AutreBoomerang = other;
    // In field order: radius 1.2, white core, stripe-coloured sparks, 24 of them, for 15 ticks.
    // The burst hangs under the root and is returned switched off.
    s->explosion = Burst(w, root, "explosion", {1.2f, colours::kWhite, kBoomStripe, 24, 15});
    s->BoomGrab = GripOf(*root);
    return root;
}

// Expects a weapon made by BuildBoomerang, since the script it fetches is used without a null
// check. The script gets the first hand's transform, not its body.
void WireBoomerang(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Boomerang>();
    WireCommon(*s, m);
    s->bras = &m.carrier.Part(bp::kHand1)->transform();
    HoldInFirstHand(weapon, m);
}

// ---------------- blade ----------------
constexpr float kBladeLength = 1.6f;

// Each blade is a complete weapon part with its own tag, body, grip and contact, so each hand can
// hold and swing one separately.
eng::GameObject* TwinBlade(eng::World& w, eng::GameObject* parent, const char* name, Color guard) {
    auto* b = Node(w, parent, name);
    b->SetTag("arme");
    Body(b, 0.4f, 0.3f, 0, 0.3f);
    // The box is centred at -1.0 and 1.6 long, so it covers -0.2 to -1.8. The drawn tip reaches
    // -2.0, a little beyond it.
    Box(b, {0.26f, kBladeLength}, {0, -kBladeLength * 0.5f - 0.2f});
    Grip(b, {0, 0});
    Picture(w, b, "Grip", Sprite::Capsule({0.12f, 0.45f}).WithOutline(kOutline), kLeather, {0, 0.05f}, 1);
    Picture(w, b, "Guard", Sprite::RoundedBox({0.5f, 0.12f}, 0.05f).WithOutline(kOutline), guard, {0, -0.2f},
            4);
    Picture(w, b, "Blade",
            Sprite::Polygon(
                {{-0.13f, -0.25f}, {0.13f, -0.25f}, {0.05f, -kBladeLength - 0.2f}, {0, -kBladeLength - 0.4f}})
                .WithOutline(kOutline),
            kSteel, {}, 2);
    Contact(b, 0.08f, {3, 3, 4, 4});
    b->AddComponent<teleportable>();
    return b;
}

// The root has no body and only groups the blades, the line and the bolt under one script. Its
// layer is set before TwinBlade runs, because Node copies it to both blades.
eng::GameObject* BuildBlade(eng::World& w) {
    auto* root = w.CreateObject("LegacyBlade");
    root->SetLayer(layers::kWeapon[0]);
    auto* one = TwinBlade(w, root, "Blade 1", kGold);
    auto* two = TwinBlade(w, root, "Blade 2", kElectric);

    auto* s = root->AddComponent<blade>();
    s->bl_1 = one->GetComponent<eng::Rigidbody2D>();
    s->bl_2 = two->GetComponent<eng::Rigidbody2D>();
    s->Grab1 = GripOf(*one);
    s->Grab2 = GripOf(*two);
    s->speed = 14;
    s->retrunspeed = 1.1f;
    s->lance = Sound("whoosh");
    s->elecLine = Sound("zap");
    s->indic_1 =
        Picture(w, one, "Charge", Sprite::Circle(1).WithOutline(0.08f), colours::kBlack, {0, 0.45f}, 9);
    // The circle is one unit across, so the scale equals the drawn diameter; at 0 the charge does
    // not show until the script enlarges it.
    s->indic_1->transform().SetLocalScale({0, 0, 1});
    s->Line = Line(w, root, "Line", 0.1f, kElectric, true, 12);
    s->Line->SetEnabled(false);

    // The electric bolt stretched between the blades: a unit long, hurting what it crosses.
    auto* elec = w.CreateObject("elec", root);
    elec->SetLayer(layers::kAbility[0]);
    // The box spans -0.5 to 0.5 along x, as the bolt's outline does, so one x scale on the object
    // stretches both to the same length.
    Box(elec, {1, 0.5f}, {}, true);
    EnemyArea(elec, 0.06f, 25);
    auto* bolt = Picture(w, elec, "Bolt",
                         Sprite::Polygon({{-0.5f, 0},
                                          {-0.25f, 0.2f},
                                          {0, -0.1f},
                                          {0.25f, 0.2f},
                                          {0.5f, 0},
                                          {0.25f, 0.05f},
                                          {0, -0.25f},
                                          {-0.25f, 0.05f}}),
                         Color{1, 1, 1, 0.9f}, {}, 13);
    bolt->sortingLayerName = "Foreground";
    TintByLook(bolt);
    // Binds the bolt's own tree only; the blades are outside this effect. The tint is added first
    // so that it can be listed.
    BindableEffect(elec);
    elec->SetActive(false);
    s->elec = elec;
    return root;
}

// Each blade is joined through its own grip, the first to hand 1 and the second to hand 2, while
// the script's arm reference is hand 1's body alone.
void WireBlade(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<blade>();
    WireCommon(*s, m);
    s->bras = m.carrier.Body(bp::kHand1);
    HoldIn(*s->bl_1->gameObject(), *s->Grab1, *m.carrier.Body(bp::kHand1));
    HoldIn(*s->bl_2->gameObject(), *s->Grab2, *m.carrier.Body(bp::kHand2));
}

}  // namespace

// The build function comes before the wire function, which needs the finished object and a
// carrier. The second string is the same name BuildBoomerang gives its root.
const ScriptDef kBoomerangScript{"legacy-boomerang", "LegacyBoomerang", BuildBoomerang, WireBoomerang, 7};
const ScriptDef kBladeScript{"legacy-blades", "LegacyBlade", BuildBlade, WireBlade, 6};

}  // namespace game::legacy
