// The object templates of the shield and the staff, and how a scene joins each to its carrier.
#include <string>

#include "legacy/baton.h"
#include "legacy/bouclier.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// ---------------- Bouclier ----------------
constexpr float kShield = 1.3f;

eng::GameObject* BuildBouclier(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyBouclier", Bouclier::kHeldMass, 1);
    // The circle has radius 0.65 and its centre 0.35 beside the grip, so it covers x from -0.3 to
    // 1.0 and the hand lies behind the shield, off its middle. The face picture has the same size
    // and offset; change them together.
    Circle(root, kShield * 0.5f, {0.35f, 0});
    Grip(root, {0, 0});
    root->AddComponent<teleportable>()->SetEnabled(false);
    Picture(w, root, "Face", Sprite::Circle(kShield).WithOutline(0.07f), Color::Rgb8(150, 40, 44), {0.35f, 0},
            3);
    Picture(w, root, "Rim", Sprite::Circle(kShield * 0.78f).WithOutline(0.05f), Color::Rgb8(196, 60, 60),
            {0.35f, 0}, 4);
    Picture(w, root, "Band", Sprite::RoundedBox({kShield * 0.8f, 0.18f}, 0.06f), kGold, {0.35f, 0}, 5, 45);
    Contact(root, 0.06f, {3, 4, 6, 5});

    auto* s = root->AddComponent<Bouclier>();
    s->rb = root->GetComponent<eng::Rigidbody2D>();
    s->maniment = 900;
    s->PowerAbility = Sound("whoosh");
    // ShockWave is the sound and Shockwave, set further down, is the thrown object: the two fields
    // differ by one capital.
    s->ShockWave = Sound("boing");
    s->Woos = Sound("whoosh");
    s->ImageIsReady = Indicator(w, root, {0.35f, 0}, 0.3f, colours::kCyan);

    // Not a trigger, so the wave is solid and bumps into bodies instead of passing through them.
    // The named fields must stay in the order ShotDef declares them, or this does not compile.
    const ShotDef wave{.size = {2.4f, 0.8f},
                       .round = false,
                       .mass = 0.5f,
                       .damage = 0.1f,
                       .knock = {3, 5, 7, 7},
                       .lifeTicks = 40,
                       .trigger = false};
    auto* shock = Shot(w, root, "Shockwave", wave);
    // A bright arc bulging along the object's up axis, the way it flies.
    TintByLook(Picture(w, shock, "Arc",
                       Sprite::Polygon({{-1.3f, -0.3f},
                                        {-0.6f, 0.25f},
                                        {0, 0.45f},
                                        {0.6f, 0.25f},
                                        {1.3f, -0.3f},
                                        {0.6f, 0},
                                        {0, 0.12f},
                                        {-0.6f, 0}}),
                       Color{1, 1, 1, 0.85f}, {}, 14));
    // The result of the lookup is used without a test, so the name has to match the picture
    // created just above.
    BindableEffect(shock->transform().Find("Arc")->gameObject());
    s->Shockwave = shock;
    // Listed as an object that moves freely in the world. As a child of the root it would
    // otherwise be carried along by every move of the shield.
    s->ob = {shock};
    return root;
}

void WireBouclier(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Bouclier>();
    WireCommon(*s, m);
    s->IsBlue = m.isBlue();
    s->Bras = m.carrier.Part(bp::kArm1);
    s->avantBras = m.carrier.Part(bp::kHand1);
    s->Corps = m.carrier.Part(bp::kChest);
    HoldInFirstHand(weapon, m);
}

// ---------------- baton ----------------
// The staff's length is its x scale: a bar of one unit, scaled to its rest length.
constexpr float kStaffThickness = 0.2f;
// The second hand holds the staff this far from the first (the fighter's hands are side by side).
constexpr float kGripSpacing = -0.2f;

// Lengths along x are fractions of the staff, because the root's x scale stretches them; y sizes
// are real ones. The collider, the pole and the caps therefore lengthen together when that scale
// changes.
eng::GameObject* BuildBaton(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyBaton", 0.9f, 1);
    root->transform().SetLocalScale({baton::kRestScale, 1, 1});
    Box(root, {1, kStaffThickness});
    // This grip has to be added before the second one: it is kept as jointMain1 for the first
    // hand, and WireBaton finds the other by its place in the list of hinges.
    auto* grip1 = Grip(root, {0, 0});
    Grip(root, {kGripSpacing, 0});
    Picture(w, root, "Pole", Sprite::RoundedBox({1, kStaffThickness}, 0.02f).WithOutline(0.008f), kWood, {},
            2);
    Picture(w, root, "Grain", Sprite::Box({0.96f, 0.05f}), kWoodDark, {0, 0.03f}, 3);
    // A cap is 0.06 wide, so with its centre at 0.47 it ends at 0.5, flush with the end of the
    // pole.
    for (float x : {-0.47f, 0.47f})
        Picture(w, root, "Cap", Sprite::RoundedBox({0.06f, kStaffThickness + 0.06f}, 0.01f), kGold, {x, 0},
                4);
    Contact(root, 0.05f, {2, 3, 4, 4});

    auto* s = root->AddComponent<baton>();
    s->rb = root->GetComponent<eng::Rigidbody2D>();
    s->jointMain1 = grip1;
    s->speed = 25;
    s->maniment = 12;
    // Negative: the staff vaults the fighter away from the surface it grows against.
    s->pushForce = -25;
    // Fetched from the root, so the component must already be there; keep this after the
    // WeaponRoot and Contact calls.
    s->dataWeapon = root->GetComponent<CollisionWeapon>();
    s->PowerAbility = Sound("whoosh");
    s->Contact = {Sound("hit"), Sound("clash")};
    // Unstretched by the staff's length.
    auto* gem = Node(w, root, "Gem", {0.3f, 0});
    // The inverse cancels the root's scale at rest length, where the product is 1. With the root
    // at twice that scale, the gem would by itself appear twice as wide.
    gem->transform().SetLocalScale({1 / baton::kRestScale, 1, 1});
    s->ImageIsReady = Indicator(w, gem, {}, 0.2f, colours::kCyan);
    return root;
}

void WireBaton(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<baton>();
    WireCommon(*s, m);
    s->IsBlue = m.isBlue();
    s->corps1 = m.carrier.Body(bp::kChest);
    s->corps2 = m.carrier.Body(bp::kPelvis);
    s->tete = m.carrier.Body(bp::kHead);
    s->main1 = m.carrier.Body(bp::kHand1);
    s->main2 = m.carrier.Body(bp::kHand2);
    // Uses main1, so the hands have to be assigned before this call.
    HoldIn(weapon, *s->jointMain1, *s->main1);
    auto grips = weapon.GetComponents<eng::HingeJoint2D>();
    // Index 0 is the first hand's grip and index 1 the second's, in the order BuildBaton added
    // them. A hinge added to the root before them would shift both, and with fewer than two this
    // would read past the end.
    grips[1]->SetConnectedBody(s->main2);
    // Zero is the hand body's own origin, so the second hand holds the staff at its centre.
    grips[1]->SetConnectedAnchor({0, 0});
}

}  // namespace

// As with the scythe and the saw, the second string equals the root object's name in the builder,
// so rename both together.
const ScriptDef kBouclierScript{"legacy-shield", "LegacyBouclier", BuildBouclier, WireBouclier, 6};
const ScriptDef kBatonScript{"legacy-staff", "LegacyBaton", BuildBaton, WireBaton, 6};

}  // namespace game::legacy
