// The object templates of the sword, the yoyo, the katana and the lance, and how a scene joins
// each to its carrier. Blades point down their object's y axis from the grip at the origin.
#include <string>

#include "fighter/player_direction.h"
#include "legacy/katana.h"
#include "legacy/lance.h"
#include "legacy/sounds.h"
#include "legacy/sword.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "legacy/yoyo.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// A straight blade from `base` down to a point at `tip` (both negative y), `half` wide.
void DrawBlade(eng::World& w, eng::GameObject* root, float base, float tip, float half, Color steel) {
    // The point starts 2.2 half widths above the tip: for the sword, -3.6 + 0.13 * 2.2 = -3.314.
    // Above that the sides run straight.
    const float shoulder = tip + half * 2.2f;
    Picture(w, root, "Blade",
            Sprite::Polygon({{-half, base}, {half, base}, {half, shoulder}, {0, tip}, {-half, shoulder}})
                .WithOutline(kOutline),
            steel, {}, 2);
    // A strip on the right half only, kept to 0.7 of the half width and ending 0.25 short of the
    // tip, so that it stays inside the blade's outline.
    Picture(
        w, root, "Edge",
        Sprite::Polygon({{0.02f, base}, {half * 0.7f, base}, {half * 0.7f, shoulder}, {0.02f, tip + 0.25f}}),
        kEdge, {}, 3);
}

// The guard spans y = -0.25 to -0.11, so it covers the foot of the handle and its lower side meets
// a blade that begins at -0.25, as the sword's does. Its order of 4 puts it over the blade and
// edge at 2 and 3.
void DrawGrip(eng::World& w, eng::GameObject* root, Color grip, Color guard, float guardWidth) {
    Picture(w, root, "Grip", Sprite::Capsule({0.13f, 0.55f}).WithOutline(kOutline), grip, {0, 0.12f}, 1);
    Picture(w, root, "Guard", Sprite::RoundedBox({guardWidth, 0.14f}, 0.06f).WithOutline(kOutline), guard,
            {0, -0.18f}, 4);
}

// ---------------- Sword ----------------
constexpr float kSwordTip = -3.6f;

eng::GameObject* BuildSword(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacySword", 1.0f, 1.5f);
    // Covers the blade but not the handle: height 3.6 - 0.25 = 3.35 about y = -1.925, so from
    // -0.25 to -3.6. The 0.25 must stay in step with the base given to DrawBlade below.
    Box(root, {0.26f, -kSwordTip - 0.25f}, {0, (kSwordTip - 0.25f) * 0.5f});
    Grip(root, {0, 0});
    DrawGrip(w, root, kLeather, kGold, 0.66f);
    DrawBlade(w, root, -0.25f, kSwordTip, 0.13f, kSteel);
    Picture(w, root, "Pommel", Sprite::Circle(0.2f).WithOutline(kOutline), kGold, {0, 0.45f}, 4);
    Contact(root, 0.12f, {2, 3, 5, 4});

    auto* s = root->AddComponent<Sword>();
    s->rbSword = root->GetComponent<eng::Rigidbody2D>();
    s->speed2 = 20;
    s->PowerAbility = Sound("jet");
    s->SwordCharge = Line(w, root, "SwordCharge", 0.11f, Color{0.3f, 0.9f, 1, 1}, false, 5);
    // The first entry repeats the colour the charge line is made with, so entry 0 matches the
    // line's untouched look.
    s->SwordColor = {Color{0.3f, 0.9f, 1, 1}, Color{1, 1, 1, 1}, Color{1, 0.55f, 0.1f, 1},
                     Color{1, 0.12f, 0, 1}};
    // The gas bursts from the pommel and pushes the blade tip first.
    auto* gaz = Node(w, root, "Gaz", {0, 0.55f});
    Flames(w, gaz, "Jet", kFireCore, kFire, 0.12f, 160);
    // Switched off with the jet inside it, so no flame shows until the node is made active.
    gaz->SetActive(false);
    s->Gaz = gaz;
    return root;
}

// Sets only what depends on the carrier; the rest is already in the template. A leg the carrier
// lacks is passed on as null.
void WireSword(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Sword>();
    WireCommon(*s, m);
    s->Jambe1 = m.carrier.Part(bp::kLeg1);
    s->Jambe2 = m.carrier.Part(bp::kLeg2);
    HoldInFirstHand(weapon, m);
}

// ---------------- Yoyo ----------------
constexpr float kYoyoRadius = 0.55f;

eng::GameObject* BuildYoyo(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyYoyo", 0.6f, 2);
    auto* rb = root->GetComponent<eng::Rigidbody2D>();
    // Without weight the disc does not fall, and the drag makes it lose speed once nothing pushes
    // it.
    rb->SetGravityScale(0);
    rb->SetDrag(3);
    // The collider is given a radius, while Sprite::Circle is given a diameter, so the disc's
    // picture below uses twice this value to match.
    Circle(root, kYoyoRadius);
    Contact(root, 0.08f, {2, 2, 3, 3});
    Picture(w, root, "Disc", Sprite::Circle(kYoyoRadius * 2).WithOutline(kOutline), Color::Rgb8(220, 40, 60),
            {}, 2);
    Picture(w, root, "Rim", Sprite::Circle(kYoyoRadius * 1.3f), Color::Rgb8(250, 120, 130), {}, 3);
    Picture(w, root, "Axle", Sprite::Circle(0.18f).WithOutline(0.02f), kSteel, {}, 4);

    auto* s = root->AddComponent<Yoyo>();
    s->rb = rb;
    s->speed = 1500;
    s->speedUlt = 550;
    s->ImageIsReady = Indicator(w, root, {}, 0.3f, colours::kCyan);
    s->filDuYoyo = Line(w, root, "String", 0.05f, Color{0.95f, 0.95f, 0.9f, 1}, true, 0);
    // The trail hangs on a node of its own under the root; WireYoyo recolours it later through
    // TrailYOYO.
    s->YOYO = Node(w, root, "YOYO");
    s->TrailYOYO = Trail(w, s->YOYO, "Trail", colours::kWhite, 0.5f);

    // Look and harm are separate objects: this burst is what is seen, while the blast made next
    // carries the damage and the push.
    s->ExplosionYoyo = Burst(w, root, "ExplosionYoyo", {1.8f, colours::kWhite, colours::kWhite, 40, 25});
    const BlastDef hit{.radius = 2.4f,
                       .damage = 0.14f,
                       .push = 900,
                       .lifeTicks = 20,
                       .core = Color{1, 1, 1, 0.4f},
                       .sparks = 10};
    s->ExplosionYoyoCollider = Blast(w, root, "ExplosionYoyoCollider", hit);
    s->ob = {s->ExplosionYoyoCollider};
    return root;
}

// Unlike the sword, katana and lance, the yoyo skips HoldInFirstHand and is only set down near the
// hand. The carrier must have its first hand, with a rigid body, since both are used directly
// here.
void WireYoyo(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Yoyo>();
    WireCommon(*s, m);
    s->IsBlue = m.isBlue();
    s->Bras = &m.carrier.Part(bp::kHand1)->transform();
    s->Corps = m.carrier.Body(bp::kChest);
    const Color ready = ReadyColour(s->IsBlue);
    // The same colour at 0 and at 1 keeps the trail one hue along its length.
    s->TrailYOYO->trailColor.colorKeys = {{ready, 0}, {ready, 1}};
    s->ImageIsReady->color = ByLook(s->IsBlue, colours::kCyan, Color{1, 0.705f, 0, 1});
    // Starts to the right of the hand and a little below it: a hand at (2, 3) gives (2.9, 2.6).
    weapon.transform().SetPosition(eng::Vec3(m.carrier.Body(bp::kHand1)->transform().position()) +
                                   eng::Vec3(0.9f, -0.4f, 0));
}

// ---------------- katana ----------------
constexpr float kKatanaTip = -3.3f;

eng::GameObject* BuildKatana(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyKatana", 0.8f, 1.5f);
    // Reckoned like the sword's box: height 3.05 about y = -1.775, so from -0.25 to -3.3. It stays
    // straight, so the blade's bulge to x = 0.16 lies outside the box's half width of 0.11.
    Box(root, {0.22f, -kKatanaTip - 0.25f}, {0, (kKatanaTip - 0.25f) * 0.5f});
    Grip(root, {0, 0});
    Picture(w, root, "Grip", Sprite::Capsule({0.13f, 0.7f}).WithOutline(kOutline), Color::Rgb8(40, 40, 60),
            {0, 0.2f}, 1);
    Picture(w, root, "Tsuba", Sprite::Circle(0.42f).WithOutline(kOutline), kGold, {0, -0.18f}, 4);
    // A gently curved single edge.
    Picture(w, root, "Blade",
            Sprite::Polygon({{-0.1f, -0.25f},
                             {0.11f, -0.25f},
                             {0.16f, -1.8f},
                             {0.1f, kKatanaTip},
                             {-0.02f, -2.9f},
                             {-0.05f, -1.6f}})
                .WithOutline(kOutline),
            kSteel, {}, 2);
    Picture(w, root, "Hamon",
            Sprite::Polygon({{0.04f, -0.3f}, {0.1f, -0.3f}, {0.14f, -1.8f}, {0.09f, -3.0f}}), kEdge, {}, 3);
    Contact(root, 0.1f, {2, 3, 4, 4});

    auto* s = root->AddComponent<katana>();
    s->maniment = 900;
    s->PowerAbility = Sound("roar");
    s->symboleUlt = Indicator(w, root, {0, 0.62f}, 0.26f, colours::kCyan);
    auto* fire = Node(w, root, "fire");
    // The flames sit at y = -0.9, -1.8 and -2.7, spread down the blade. They share one parent, so
    // a single switch shows or hides all three.
    for (int k = 0; k < 3; ++k)
        Flames(w, fire, "Flame", kFireCore, kFire, 0.14f, 70)
            ->transform()
            .SetLocalPosition({0.05f, -0.9f - 0.9f * static_cast<float>(k), 0});
    fire->SetActive(false);
    s->fire = fire;

    // The size equals the diameter of the Body circle drawn below; change the two together or the
    // picture and the shot no longer agree.
    const ShotDef dragon{
        .size = {1.2f, 1.2f}, .mass = 0.04f, .damage = 0.16f, .knock = {3, 4, 4, 5}, .lifeTicks = 80};
    auto* d = Shot(w, root, "Dragon", dragon);
    // The drawing orders build the face: horns at 13 are partly hidden behind the body at 14, then
    // come the core at 15 and the eyes at 16.
    Picture(w, d, "Body", Sprite::Circle(1.2f).WithOutline(0.06f), kFire, {}, 14);
    Picture(w, d, "Core", Sprite::Circle(0.7f), kFireCore, {}, 15);
    Picture(w, d, "Eye L", Sprite::Circle(0.16f), Color::Rgb8(40, 10, 10), {-0.22f, 0.15f}, 16);
    Picture(w, d, "Eye R", Sprite::Circle(0.16f), Color::Rgb8(40, 10, 10), {0.22f, 0.15f}, 16);
    Picture(w, d, "Horn L", Sprite::Triangle({0.3f, 0.5f}), Color::Rgb8(255, 210, 90), {-0.38f, 0.62f}, 13,
            20);
    Picture(w, d, "Horn R", Sprite::Triangle({0.3f, 0.5f}), Color::Rgb8(255, 210, 90), {0.38f, 0.62f}, 13,
            -20);
    Flames(w, d, "Breath", kFireCore, Color::Rgb8(230, 60, 20), 0.5f, 160);
    Trail(w, d, "Tail", kFire, 0.9f);
    s->Dragon = d;
    s->ob = {d};
    return root;
}

void WireKatana(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<katana>();
    WireCommon(*s, m);
    s->isBlue = m.isBlue();
    // The template's cyan is only a starting value; the colour of the carrier's team replaces it
    // here.
    s->symboleUlt->color = ReadyColour(s->isBlue);
    HoldInFirstHand(weapon, m);
}

// ---------------- Lance ----------------
constexpr float kLanceButt = 2.5f, kLanceTip = -3.7f;

eng::GameObject* BuildLance(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyLance", 1.2f, 1);
    // Runs the whole length from butt to tip, shaft included: height 2.5 + 3.7 = 6.2 about y =
    // -0.6.
    Box(root, {0.2f, kLanceButt - kLanceTip}, {0, (kLanceButt + kLanceTip) * 0.5f});
    // The grip is not at the origin as on the sword and katana. Its height comes from the script's
    // own constant, so template and script can't drift apart.
    Grip(root, {0, Lance::kBack});
    // The shaft spans y = 2.5 to -3.1 and the head begins at -2.8, so they overlap by 0.3 and no
    // gap shows between them.
    Picture(w, root, "Shaft", Sprite::Capsule({0.16f, kLanceButt - kLanceTip - 0.6f}).WithOutline(kOutline),
            kWood, {0, (kLanceButt + kLanceTip + 0.6f) * 0.5f}, 1);
    // Bands at y = 2.0, 1.4, 0.8 and 0.2, counted down from the butt.
    for (int k = 0; k < 4; ++k)
        Picture(w, root, "Band", Sprite::RoundedBox({0.2f, 0.08f}, 0.03f), kWoodDark,
                {0, kLanceButt - 0.5f - 0.6f * static_cast<float>(k)}, 2);
    Picture(
        w, root, "Vamplate",
        Sprite::Polygon({{-0.3f, -0.7f}, {0.3f, -0.7f}, {0.1f, -0.3f}, {-0.1f, -0.3f}}).WithOutline(kOutline),
        kSteelDark, {}, 3);
    Picture(w, root, "Head",
            Sprite::Polygon({{-0.22f, kLanceTip + 0.9f}, {0.22f, kLanceTip + 0.9f}, {0, kLanceTip}})
                .WithOutline(kOutline),
            kSteel, {}, 3);
    Contact(root, 0.11f, {2, 3, 5, 4});

    auto* s = root->AddComponent<Lance>();
    s->rb = root->GetComponent<eng::Rigidbody2D>();
    // Reads back the joint made by Grip, so it must follow that call.
    s->JointManche = GripOf(*root);
    s->speed = 1400;
    s->PowerAbility = Sound("whoosh");
    s->ImageIsReady = Indicator(w, root, {0, kLanceButt - 0.25f}, 0.26f, colours::kCyan);
    return root;
}

// The script gets rigid bodies here, not objects; each one is null when the carrier lacks the part
// or the part has no body.
void WireLance(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Lance>();
    WireCommon(*s, m);
    s->IsBlue = m.isBlue();
    s->corps1 = m.carrier.Body(bp::kChest);
    s->corps2 = m.carrier.Body(bp::kPelvis);
    s->bras = m.carrier.Body(bp::kArm1);
    HoldInFirstHand(weapon, m);
}

}  // namespace

// The last number is the target's distance from the carrier, who stands at x = -4: the sword's
// target is at 1, the katana's at 5. The second name is also the one the builder gives its root
// object.
const ScriptDef kSwordScript{"legacy-sword", "LegacySword", BuildSword, WireSword, 5};
const ScriptDef kYoyoScript{"legacy-yoyo", "LegacyYoyo", BuildYoyo, WireYoyo, 6};
const ScriptDef kKatanaScript{"legacy-katana", "LegacyKatana", BuildKatana, WireKatana, 9};
const ScriptDef kLanceScript{"legacy-lance", "LegacyLance", BuildLance, WireLance, 6};

}  // namespace game::legacy
